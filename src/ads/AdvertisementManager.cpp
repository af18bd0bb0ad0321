/*
 * Delays ad requests and close buttons after a screen change. Arm looks up the trigger's rule,
 * stores the matching bridge call in fadeDelegate and starts its timer; OnFrame later makes the
 * call. The ad and the button have separate timers and flags, so either can run without the other.
 * With no Instance, Arm only reports the progress event.
 */
#include "ads/AdvertisementManager.h"

#include "ads/VeltaCallSDK.h"
#include "platform/core/Log.h"

namespace {

// Point is a pointer to a member, so a rule needs no bridge object until its ad point is called.
struct TriggerRule {
    void (VeltaCallSDK::*Point)();
    float Delay;
    const char* ProgressEvent;
    // Zero leaves the close button alone. For Wheel the button is back after 1 second and the ad
    // is requested after 2.
    float CloseButtonHiddenFor = 0;
};

TriggerRule RuleOf(AdTrigger trigger) {
    switch (trigger) {
        case AdTrigger::Wheel: return {&VeltaCallSDK::AD_Spin, 2, MessageID::SuperPriceNumber, 1};
        case AdTrigger::Support: return {&VeltaCallSDK::AD_Support, 2.5f, MessageID::SupportFighter, 1.5f};
        case AdTrigger::MissileSlot1: return {&VeltaCallSDK::MissileSlot1, 1, MessageID::MissileSlot1};
        case AdTrigger::MissileSlot2: return {&VeltaCallSDK::MissileSlot2, 1, MessageID::MissileSlot2};
        case AdTrigger::MissileSlot3: return {&VeltaCallSDK::MissileSlot3, 1, MessageID::MissileSlot3};
        case AdTrigger::Pause: return {&VeltaCallSDK::Pause, 1, MessageID::PausePage};
        case AdTrigger::Results: return {&VeltaCallSDK::GoToHangar, 1, MessageID::EndPage};
        case AdTrigger::Wait4Spawn: return {&VeltaCallSDK::Wait4Spawn, 2, MessageID::Wait4Spawn};
        case AdTrigger::Operations: return {&VeltaCallSDK::AD_Start, 1.5f, MessageID::StartPage};
        case AdTrigger::EndlessInfo: return {&VeltaCallSDK::AD_SelectMap, 1.5f, MessageID::MapPage};
    }
    // Reached only by a value that is none of the enumerators.
    throw std::invalid_argument("unknown ad trigger");
}

}  // namespace

void AdvertisementManager::Arm(AdTrigger trigger, Object* closeButton) {
    const TriggerRule rule = RuleOf(trigger);
    if (Instance) {
        if (rule.CloseButtonHiddenFor > 0) Instance->BTN_SetFadeTime(rule.CloseButtonHiddenFor, closeButton);
        // The bridge is looked up when the delay ends, not when the trigger is armed.
        Instance->fadeDelegate = [point = rule.Point] { (*VeltaCallSDK::Instance.*point)(); };
        Instance->AD_SetFadeTime(rule.Delay);
    }
    VeltaCallSDK::K7qCallSDKGameProgress(rule.ProgressEvent);
}

void AdvertisementManager::AD_SetFadeTime(float fade) {
    AD_allowShow = true;
    AD_Timer = Time::UnscaledNow() + fade;
}

void AdvertisementManager::BTN_SetFadeTime(float fade, Object* go) {
    // Only one button is remembered, so the one before it comes back now or never.
    if (go && BTN && BTN_allowShow) BTN->SetActive(true);
    // A null button still restarts this timer, so a button that is already hidden waits for the
    // new time.
    BTN_allowShow = true;
    BTN_Timer = Time::UnscaledNow() + fade;
    if (!go) return Log::Error("请检查是否传入了要关闭的按钮");
    BTN = go;
    go->SetActive(false);
}

void AdvertisementManager::OnWake() {
    // The first manager survives scene changes, so a later one removes itself.
    if (Instance) return GetObject().Destroy();
    Instance = this;
    GetObject().KeepAcrossScenes();
}

void AdvertisementManager::OnFrame() {
    if (AD_allowShow && Time::UnscaledNow() > AD_Timer) {
        // Cleared before the call, so that a delegate that arms the next ad keeps its new timer.
        // The copy below lets it replace fadeDelegate while it runs.
        AD_allowShow = false;
        if (const FadeDelegate call = fadeDelegate) call();
    }
    if (BTN_allowShow && Time::UnscaledNow() > BTN_Timer) {
        BTN_allowShow = false;
        if (BTN) BTN->SetActive(true);
    }
}
