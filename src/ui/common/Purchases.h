#pragma once

// What the screens that spend gold have in common.

/// Tells the player that the gold does not suffice.
void RefuseForLackOfGold();
/// Rings the till and lets the gold counter know.
void ConfirmPurchase();
/// Brings the section and the subsection behind a popup up to date.
void RefreshCurrentScreens();
