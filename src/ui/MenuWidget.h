#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "ui/ScreenContainers.h"

/// The base of every screen and popup: it queues show and hide requests and animates them on unscaled time.
/// Its children named "Left Container" and so on follow the animation by themselves; see `ScreenContainers`.
class MenuWidget : public Component {
public:
    /// One queued request.
    struct SHOW {
        bool Show;
        float Delay;  ///< the unscaled time at which its animation starts
        std::string Data;
    };

    float ShowPercent = 1;  ///< 0 hidden, 1 fully shown
    Curve ShowCurve = Curve::EaseOut();
    Curve HideCurve = Curve::EaseInOut();
    float AnimationTimeMultiplyer = 3;  ///< curve time per second
    bool LastStateIsShow = true;        ///< what the last finished animation left
    bool UpdateOnSecond = false;        ///< the refresh pulse: true in the frames in which labels should be renewed
    bool IsShowing = false;             ///< a show animation is under way
    std::vector<std::string> widgetData;

    /// Dropped, with its data, while a show heads the queue. The data is applied only after a hide.
    virtual void Show(float delay, const std::string& serializedData);
    /// Dropped while a hide heads the queue. On a screen that is switched off it waits for the next `Show`.
    virtual void Hide();
    /// Splits the data at "#" into `widgetData`. An override calls this first.
    virtual void SetData(const std::string& serializedData);
    /// Refreshes the screen from the game's state.
    virtual void UpdateGUIInfo() {}
    /// Once, when a show animation has completed.
    virtual void SettledDown() {}

    /// Whether it is on screen, or on its way there, and nobody has asked it to go.
    bool IsOpen() const;

protected:
    /// A field of `widgetData` as a number. Throws when it is missing or is not one.
    int DataInt(size_t field) const;

private:
    /// The screen's own per-frame work, after the queue has been run and the containers have been moved.
    virtual void OnScreenFrame() {}

    void OnFrame() final;
    void RunShow();
    void RunHide();
    void RunPulse();

    std::deque<SHOW> showQueue_;
    ScreenContainers containers_;
    float secondTimer_ = 0;
    bool dataApplied_ = true, dataWasSet_ = false;
};
