#pragma once

#include <cstdint>

/// The layers by which cameras choose what they draw.
namespace Layers {

inline constexpr int World = 0;
inline constexpr int PlayerFighter = 8;  ///< drawn by the chase view's second camera
inline constexpr int Cockpit = 9;
inline constexpr int Floor = 10;  ///< the hangar floor, and all else that it does not mirror

constexpr uint32_t Mask(int layer) { return 1u << layer; }

}  // namespace Layers
