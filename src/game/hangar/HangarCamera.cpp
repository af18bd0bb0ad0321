/*
 * Moves the hangar camera each frame according to the section on screen: it orbits the target on
 * the home and free camera screens, and copies the pose of BuyAnimationCamera on the purchase
 * screen. In other sections it stays put, though its distance keeps closing in on the wanted one.
 */
#include "game/hangar/HangarCamera.h"

#include "platform/render/Camera.h"
#include "ui/GUIManager.h"

namespace {

constexpr float DollySpeed = 3;
constexpr float ZoomRate = 1.5f;

}  // namespace

void HangarCamera::OnFrame() {
    if (!GUIManager::CurrentSection) return;
    PromoHeight = Clamp(PromoHeight, PromoMinHeight, PromoMaxHeight);
    // The speed is capped at 3 units per second while the gap is 1 or more. A gap of 0.5 closes at
    // 1.5 per second, so the camera eases into place.
    PromoCamDist += Clamp(PromoCamInitDist - PromoCamDist, -1.0f, 1.0f) * Time::Delta() * DollySpeed;

    if (GUIManager::IsCurrent(SECTION::Home) || GUIManager::IsCurrent(SECTION::FreeHangarCam)) {
        Orbit();
    } else if (GUIManager::IsCurrent(SECTION::BuyFighter)) {
        GetTransform().SetPosition(BuyAnimationCamera->Position());
        GetTransform().SetRotation(BuyAnimationCamera->Rotation());
    }
}

void HangarCamera::Orbit() {
    float& fieldOfView = GetComponent<Camera>()->FieldOfView;
    fieldOfView = Lerp(fieldOfView, PromoFOV, Time::Delta() * ZoomRate);
    PromoAngle += Time::Delta() * StaticSpeed;

    const Vec3 offset(PromoCamDist * std::sin(PromoAngle), PromoHeight, PromoCamDist * std::cos(PromoAngle));
    PromoTransform->SetPosition(PromoTarget->Position() + offset);
    Transform& transform = GetTransform();
    transform.SetPosition(PromoTransform->Position());
    transform.SetRotation(Lerp(transform.Rotation(), LookRotation(-offset), Curve1(Time::Now() - timer_)));
}
