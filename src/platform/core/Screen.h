#pragma once

#include "platform/core/Math.h"

/// The device's screen, for which the window stands. Screen points are in rendered pixels, from the bottom left.
class Screen {
public:
    /// The size at which the game is rendered: the device's, reduced to the height limit.
    static int Width() { return Height() == device_.y ? device_.x : std::max(1, device_.x * Height() / device_.y); }
    static int Height() { return heightLimit_ > 0 ? std::min(heightLimit_, device_.y) : device_.y; }
    static Vec2 Size() { return Vec2(Width(), Height()); }

    /// Renders at most this many lines, keeping the device's shape also when the window is resized; 0 for all.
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
