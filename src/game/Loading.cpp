/*
 * Game time drives the launch screen frame by frame: the logo panel fades in, a sound plays once,
 * and the next scene starts loading in the background behind a ring. Each of the three has its own
 * start time and waits for none of the others.
 */
#include "game/Loading.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Widget.h"

namespace {

constexpr int FrameRate = 60;
constexpr int DefaultGraphics = 2;
constexpr int LowLines = 480, NormalLines = 720, AllLines = 0;

}  // namespace

void Loading::ApplyResolution() {
    if (!Settings::Has("Graphics")) Settings::SetInt("Graphics", DefaultGraphics);
    const int graphics = Settings::GetInt("Graphics");
    Screen::LimitHeight(graphics == 0 ? LowLines : graphics == 1 || graphics == 2 ? NormalLines : AllLines);
}

void Loading::OnStart() {
    Screen::KeepAwake = true;
    Screen::TargetFrameRate = FrameRate;
    MainPanel->Alpha = LoadingRing->Alpha = 0;
    LoadingRing->SetActive(false);
    ApplyResolution();
}

void Loading::OnFrame() {
    const auto panelFadedOn = [this] { return std::min(MainPanel->Alpha + FadeSpeed * Time::Delta(), 1.0f); };
    if (Time::Now() > FadeStart) MainPanel->Alpha = panelFadedOn();
    if (Time::Now() > AudioDelay && !std::exchange(audioPlayed_, true)) aduioSrc->Play();
    // The ring has no fade of its own: it takes the panel's alpha plus one step, so it appears
    // about as strong as the panel already is.
    if (load_) LoadingRing->Alpha = panelFadedOn();
    if (Time::Now() > LoadDelay && !load_) {
        LoadingRing->SetActive(true);
        load_ = Scenes::LoadAsync("GUI");
    }
}
