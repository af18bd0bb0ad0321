#pragma once

#include <array>

#include "ui/MenuWidget.h"

class AudioSource;
class Button;
class Label;
class Sprite;

/// The wheel of fortune. A spin waits while the popup is closed, and pays when the wheel comes to rest.
class WidgetWheelOfFortune : public MenuWidget {
public:
    enum class STAGE { ReadyToView, ReadyToSpin, Spinning, WheelSpinned };
    struct Section {
        Handle<Label> lblValue;
        Handle<Sprite> sprMain;
    };

    static constexpr int Sectors = 10;
    static constexpr float SectorAngle = 360.0f / Sectors;
    static inline Handle<WidgetWheelOfFortune> Instance;

    STAGE Stage = STAGE::ReadyToView;
    Handle<Button> btnMain;
    Handle<Object> objWinPrize, objComebakLater, objView, objSpin, objOK, objPrizeParticle;
    std::array<Section, Sectors> WheelSections;
    /// Beside the wheel: the largest sum of gold, or what has just been won.
    Section Showcase;
    Handle<Object> objTopPrize, objWon;
    /// Says that a granted spin is waiting, where the other faces would leave the note blank.
    Handle<Object> objSpinGranted;
    Handle<Sprite> Spinner, iconArrowLeft, iconArrowRight;
    Curve curvArrow;
    Handle<AudioSource> audSpinning;
    float RemainingAngle = 0;  ///< degrees, negative
    float SoundInterval = 0;
    int PrizeID = 0;

    /// How far clockwise from the pointer the scene must paint a sector: a spin ends one sector short of its angle.
    static constexpr float BearingOf(int sector) { return SectorAngle * static_cast<float>(sector - 1); }
    /// Whether the free first spin has been taken.
    static bool HasEverSpun();

    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    /// Takes the stage from whether a granted spin is unused. A spinning wheel is left alone.
    void SetDefalutSpinStage();
    void AdShowedSuccessfullty();
    void BtnMain_Clicked();
    void SpinTheWheel();
    void ShowAD();

private:
    void OnWake() override;
    void OnScreenFrame() override;

    void Turn();
    void PayPrize();
    void Present(int sector, bool won);
};
