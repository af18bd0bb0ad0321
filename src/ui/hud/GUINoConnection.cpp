/*
 * Shows the sign for MaxEnabledTime seconds while its bars fill in a loop.
 */
#include "ui/hud/GUINoConnection.h"

void GUINoConnection::Show() {
    SetActive(true);
    timer_ = MaxEnabledTime;
}

void GUINoConnection::OnFrame() {
    timer_ -= Time::Delta();
    if (timer_ < 0) Hide();
    // One more step than there are bars, so the loop includes a moment with none lit. With 4 bars
    // and an interval of 1, time 7.2 gives 7 % 5 = 2 lit bars.
    const size_t lit = static_cast<size_t>(FloorToInt(Time::Now() / Interval)) % (Antennas.size() + 1);
    for (size_t bar = 0; bar < Antennas.size(); ++bar) Antennas[bar]->SetActive(bar < lit);
}
