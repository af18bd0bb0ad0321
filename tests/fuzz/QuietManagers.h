#pragma once

#include <string>

#include "combat/Player.h"
#include "net/PacketManager.h"
#include "platform/core/Object.h"
#include "ui/GUIManager.h"
#include "ui/common/WidgetToast.h"

/// The managers that requests and their answers reach, on an object that stays switched off: no frame runs, so the
/// queued requests wait to be answered by the target itself, and toasts show nothing.
inline Object& QuietManagers() {
    struct QuietToast : WidgetToast {
        void Show(float, const std::string&) override {}
    };
    Object& managers = Object::Create("Managers");
    managers.SetActive(false);
    PacketManager::Me = managers.Add<PacketManager>();
    Player::Me = managers.Add<Player>();
    GUIManager::Me = managers.Add<GUIManager>();
    GUIManager::Me->ToastScreen = managers.Add<QuietToast>();
    return managers;
}
