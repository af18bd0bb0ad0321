#pragma once

#include <memory>

#include "platform/core/Component.h"

class AudioSource;
class Widget;
struct SceneLoad;

/// The first scene: it sets the screen up, shows the logo and loads the scene "GUI".
class Loading : public Component {
public:
    Handle<Widget> MainPanel, LoadingRing;
    Handle<AudioSource> aduioSrc;
    float FadeSpeed = 0;  ///< alpha per second
    // Game times since launch.
    float FadeStart = 0, AudioDelay = 0, LoadDelay = 0;

    /// Caps the rendering height as the setting "Graphics" asks.
    static void ApplyResolution();

private:
    void OnStart() override;
    void OnFrame() override;

    bool audioPlayed_ = false;
    std::shared_ptr<const SceneLoad> load_;
};
