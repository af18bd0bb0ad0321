#pragma once

#include "platform/core/Math.h"

/// The device's screen, for which the window stands. Screen points are in rendered pixels, from the bottom left.
///
/// The game is laid out for landscape. A window narrower than the narrowest landscape shape gets the picture across
/// its whole width, in a band centred between two bars, and everything that counts in screen points sees that band.
class Screen {
public:
    /// Width over height of the narrowest picture: any landscape layout fits from here to the widest.
    static constexpr int NarrowestWidth = 4, NarrowestHeight = 3;

    /// The size at which the game is rendered: the picture's, reduced to the height limit.
    static int Width() {
        const glm::ivec2 picture = PictureSize();
        return Height() == picture.y ? picture.x : std::max(1, picture.x * Height() / picture.y);
    }
    static int Height() { return heightLimit_ > 0 ? std::min(heightLimit_, PictureSize().y) : PictureSize().y; }
    static Vec2 Size() { return Vec2(Width(), Height()); }

    /// Where the picture lies in the window, in the device's pixels from the bottom left.
    static glm::ivec2 PictureSize() {
        const int tallest = std::max(1, device_.x * NarrowestHeight / NarrowestWidth);
        return {device_.x, std::min(device_.y, tallest)};
    }
    static glm::ivec2 PictureOrigin() { return {0, (device_.y - PictureSize().y) / 2}; }
    static bool Letterboxed() { return PictureSize() != device_; }
    /// A point given in fractions of the window, from its top left, as a screen point. Points on the bars lie outside
    /// the screen.
    static Vec2 FromWindow(Vec2 fraction) {
        const Vec2 pixels = Vec2(fraction.x, 1 - fraction.y) * Vec2(device_);
        return (pixels - Vec2(PictureOrigin())) * Size() / Vec2(PictureSize());
    }

    /// Renders at most this many lines, keeping the picture's shape also when the window is resized; 0 for all.
    static void LimitHeight(int lines) { heightLimit_ = lines; }
    static glm::ivec2 DeviceSize() { return device_; }
    static void SetDeviceSize(glm::ivec2 size) { device_ = glm::max(size, 1); }

    static inline int TargetFrameRate = 60;
    static inline bool KeepAwake = false;
    /// 0 low, 1 medium, 2 high.
    static inline int Quality = 1;

private:
    static inline glm::ivec2 device_{1280, 720};
    static inline int heightLimit_ = 0;
};
