#include "ui/common/IncomingMessage.h"

#include "platform/widgets/Label.h"
#include "ui/common/GUITypeWrite.h"

void IncomingMessage::Init() {
    Me = this;
    lblMain->SetText("");
    SetActive(false);
}

void IncomingMessage::ShowMessage(int /*assistant*/, const std::string& message) {
    Me->SetActive(true);
    Time::Scale = 0;
    Me->lblMain->SetText(message);
}

void IncomingMessage::HideMessage() {
    Time::Scale = 1;
    Me->SetActive(false);
}

void IncomingMessage::OnFrame() { lblTaptoContinue->Alpha = curvTap(Time::UnscaledNow() * adjTap.x) * adjTap.y; }
