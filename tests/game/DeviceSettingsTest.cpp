/*
 * Writes the device settings twice and checks that the second call keeps the input method and the
 * override language stored before it.
 */
#include <gtest/gtest.h>

#include "game/DeviceSettings.h"
#include "platform/services/Settings.h"

TEST(DeviceSettings, DescribeTheDeviceWithoutUndoingThePlayersChoices) {
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    WriteDeviceSettings("fa");
    EXPECT_EQ(Settings::GetString("system_lang"), "ch");
    EXPECT_EQ(Settings::GetInt("InputMethod"), 3);

    Settings::SetInt("InputMethod", 0);
    // An empty language leaves the stored one standing.
    WriteDeviceSettings("");
    EXPECT_EQ(Settings::GetString("override_lang"), "fa");
    EXPECT_EQ(Settings::GetInt("InputMethod", -1), 0);
}
