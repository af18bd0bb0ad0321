#include "ui/common/IncomingMessage.h"

#include "platform/widgets/Label.h"
#include "ui/common/GUITypeWrite.h"

void IncomingMessage::Init() {
    Me = this;
    lblMain->SetText("");
    shown_ = false;
    SetActive(false);
}

void IncomingMessage::ShowMessage(int /*assistant*/, const std::string& message) {
    Me->shown_ = true;
    Me->SetActive(true);
    if (Me->IsActive()) Me->hold_.Take();
    Me->lblMain->SetText(message);
}

void IncomingMessage::HideMessage() {
    shown_ = false;
    hold_.Release();
    SetActive(false);
}

// A box that has been taken out of sight with its screen cannot be tapped away, so it holds the game only while it
// can be seen.
void IncomingMessage::OnEnable() {
    if (shown_) hold_.Take();
}

void IncomingMessage::OnDisable() { hold_.Release(); }

void IncomingMessage::OnFrame() { lblTaptoContinue->Alpha = curvTap(Time::UnscaledNow() * adjTap.x) * adjTap.y; }
