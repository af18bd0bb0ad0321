#pragma once

#include "net/PacketManager.h"
#include "ui/rewards/CodeEntry.h"

/// The popup that takes a gift code. It stays open until one is accepted.
class WidgetGiftCode : public CodeEntry {
public:
    void btnRedeem_Clicked() { PacketManager::ShopGiftRedeem(TypedCode()); }
};
