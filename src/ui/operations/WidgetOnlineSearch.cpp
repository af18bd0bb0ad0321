#include "ui/operations/WidgetOnlineSearch.h"

#include "data/CommonDB.h"
#include "net/RealtimeManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/common/GUIWaiting.h"

namespace {

/// The refresh pulse comes in nearly every frame; a light that kept its pace would only flicker.
constexpr float SecondsPerPlane = 0.12f;

}  // namespace

void WidgetOnlineSearch::SetConnecting(bool connecting) {
    if (!Me) return;
    // The channel may report the same match more than once; the sign comes up, and sounds, only once.
    if (connecting && !Me->objConnecting->IsSwitchedOn()) Me->FoundSound->Play();
    Me->objConnecting->SetActive(connecting);
    Me->waiting->Rotating = !connecting;
}

void WidgetOnlineSearch::SetData(const std::string& data) {
    MenuWidget::SetData(data);
    const int operation = DataInt(0);
    lblOperationName->Text = CommonDB::Operations.at(operation).Name;
    sprOperation->SpriteName = OperationPictures.at(operation);
    RealtimeManager::StartMatchMaking(operation);
    SetConnecting(false);
}

void WidgetOnlineSearch::OnScreenFrame() {
    if (UpdateOnSecond && Time::UnscaledNow() >= nextStep_) UpdateGUIInfo();
}

void WidgetOnlineSearch::UpdateGUIInfo() {
    nextStep_ = Time::UnscaledNow() + SecondsPerPlane;
    planeIdx = (planeIdx + 1) % static_cast<int>(Planes.size());
    for (const auto& plane : Planes) plane->Tint = colDeactive;
    Planes[planeIdx]->Tint = colActive;
}
