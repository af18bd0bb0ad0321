#pragma once

#include "platform/core/Math.h"

/// The one look of the interface: its colours and measures.
namespace Theme {

inline const Color Amber = Rgb(0xFFB326);  ///< the main action, and gold
inline const Color Cyan = Rgb(0x46D4FF);   ///< friends and information
inline const Color Red = Rgb(0xFF5A50);    ///< enemies and refusals
inline const Color Green = Rgb(0x5FE08A);  ///< health, and "connected"
inline const Color Text = Rgb(0xEEF5FB);
inline const Color Muted = Rgb(0x9DB4C8);  ///< captions, and what is switched off
inline const Color Ink = Rgb(0x1F1503);    ///< text on amber
inline const Color Night = Rgb(0x070C14);  ///< the darkest ground
inline const Color Slate = Rgb(0x172538);  ///< the ground of solid panels
inline const Color Line = Rgb(0x6F95B5, 0.4f);

inline constexpr float Margin = 24;  ///< to the screen's edge, and inside panels
inline constexpr float Gap = 16;     ///< between neighbours
inline constexpr float Touch = 64;   ///< the smallest thing to press
inline constexpr float ButtonHeight = 72;
inline constexpr float TopBarHeight = 88;  ///< hangar sections keep this strip clear
inline constexpr float PopupTitleHeight = 76;

inline Color Faded(Color color, float alpha) { return {Vec3(color), color.a * alpha}; }

}  // namespace Theme

/// The type scale.
enum class TextStyle {
    Display,  ///< 64, bold
    Title,    ///< 36, bold
    Heading,  ///< 28, bold
    Value,    ///< 24, bold
    Body,     ///< 24
    Caption,  ///< 20, muted
    Small,    ///< 16, bold, muted
};

enum class PanelStyle {
    Glass,     ///< over the 3D scene
    Card,      ///< raised, inside a panel or a popup
    Well,      ///< sunken, behind values and pictures
    Selected,  ///< a card with an amber rim
    Flat,      ///< plain white, to be tinted
    Outline,   ///< a white rim alone, to be tinted
};

enum class ButtonStyle {
    Primary,    ///< amber; one to a screen
    Secondary,  ///< slate
    Accent,     ///< cyan
    Danger,     ///< red
    Quiet,      ///< glass; for tiles, tabs and prices
};
