/*
 * Types restore codes into the settings screen and reads the outcome from the packet queue or from
 * a toast replaced by a spy. Valid codes must be brought to one common form, and malformed ones
 * must end in the refusal text with no restore request queued.
 */
#include <gtest/gtest.h>

#include "data/GameClient.h"
#include "data/GameDic.h"
#include "net/PacketManager.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "support/Frames.h"
#include "support/WholeGame.h"
#include "ui/GUIManager.h"
#include "ui/common/WidgetToast.h"
#include "ui/profile/WidgetSetting.h"

namespace {

// Keeps the last message instead of showing it.
struct ToastSpy : WidgetToast {
    void Show(float, const std::string& text) override { Text = text; }
    std::string Text;
};

}  // namespace

TEST(ProfileSection, ARestoreCodeIsReadForgivinglyButAMalformedOneIsNeverSent) {
    BootToHangar();
    Object& off = Object::Create("Toast Spy");
    off.SetActive(false);
    ToastSpy& toast = off.Add<ToastSpy>();
    GUIManager::Me->ToastScreen = toast;
    WidgetSetting& profile = *GUIManager::Me->ProfileSetting;
    constexpr int Number = 4242;
    const std::string invite = GameClient::ClientNoToInvID(Number);

    // Gives the restore request if one was queued and the toast's text otherwise. Both are cleared
    // first, so an earlier result cannot pass for this one.
    const auto typed = [&](const std::string& text) {
        PacketManager::PacketQueue.clear();
        toast.Text.clear();
        profile.lblUserIDRestore->Text = text;
        profile.btnManualRecovery_Clicked();
        for (const auto& packet : PacketManager::PacketQueue)
            if (packet->Url.starts_with("client_restore/")) return packet->Url;
        return toast.Text;
    };
    const std::string refused = GameDic::tr(Dic::restore_incorrect_id);
    const std::string asked = Format("client_restore/{0}/{1}-123456789", Number, invite);

    EXPECT_EQ(typed(" " + ToUpper(invite) + "-123456789 \n"), asked);
    // The second part is read as a number, so its leading zero is gone from the request.
    EXPECT_EQ(typed(invite + "-0123456789"), asked);
    // Among these, 99999999999 is a plain number but too large for a 32-bit integer.
    for (const std::string& text : {invite, invite + "-", invite + "-12x", invite + "-1.5", invite + "-99999999999",
                                    std::string("-123456789"), invite.substr(0, 6) + "-123456789", std::string(),
                                    invite + "-123456789-5", invite + "-+123456789", std::string("8a4~6b0-123456789")})
        EXPECT_EQ(typed(text), refused) << text;
    // Swaps the third character for one that is sure to differ, whatever the code holds there.
    std::string mistyped = invite;
    mistyped[2] = mistyped[2] == 'a' ? 'b' : 'a';
    EXPECT_EQ(typed(mistyped + "-123456789"), refused) << "the check character catches one wrong character";
}
