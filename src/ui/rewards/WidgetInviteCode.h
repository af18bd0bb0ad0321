#pragma once

#include "ui/rewards/CodeEntry.h"

class Label;

/// The popup that shows the player's own invite code and takes a friend's.
class WidgetInviteCode : public CodeEntry {
public:
    Handle<Label> lblMyCode, lblMainContent;
    std::string InviteCode = "-";  ///< stays so until the server has given the player a number

    void SetData(const std::string& serializedData) override;
    void btnRedeem_Clicked();
};
