/*
 * Measures how far a point lies inside emblem figures and digits. In the figures min keeps what is
 * inside two shapes and max joins them, and a last factor brings the slope near 1 so that edges
 * blend evenly. EmblemNamed pairs a field with a charge, while InsideDigits measures from the
 * strokes of a text.
 */
#include "Markings.h"

#include <algorithm>
#include <map>

namespace {

float Disc(Vec2 p) { return 1 - Length(p); }
float Lozenge(Vec2 p) { return (1.15f - std::abs(p.x) - std::abs(p.y)) * 0.7f; }
float Hexagon(Vec2 p) { return 0.92f - std::max(std::abs(p.x), 0.5f * std::abs(p.x) + 0.866f * std::abs(p.y)); }
// A ring from 0.05 to 0.15 inside the field's edge, which is radius 0.85 to 0.95 on the disc.
float Rim(float field) { return 0.05f - std::abs(field - 0.1f); }

float Arrowhead(Vec2 p) {
    const float x = std::abs(p.x);
    return std::min((0.68f - p.y - 2.2f * x) * 0.41f, (p.y + 0.15f + 0.75f * x) * 0.8f);
}

float Chevrons(Vec2 p) {
    // Height is constant along an upward V, and the nested absolutes below make two bands of it,
    // centred 0.22 above and below zero.
    const float height = p.y + 0.8f * std::abs(p.x) - 0.2f;
    return std::min((0.13f - std::abs(std::abs(height) - 0.22f)) * 0.78f, 0.52f - std::abs(p.x));
}

float Spark(Vec2 p) {
    const Vec2 a = glm::abs(p);
    return (0.8f - std::max(a.x, a.y) - 2.6f * std::min(a.x, a.y)) * 0.36f;
}

float Sunrise(Vec2 p) {
    const float sun = std::min(0.56f - Length(p), p.y + 0.02f);
    const float sea = std::min(0.06f - std::abs(std::abs(p.y + 0.3f) - 0.12f), 0.68f + p.y * 0.9f - std::abs(p.x));
    return std::max(sun, sea);
}

// The two ends must differ, since their squared distance is the divisor.
float FromSegment(Vec2 p, Vec2 a, Vec2 b) { return Length(p - Lerp(a, b, glm::dot(p - a, b - a) / SqrLength(b - a))); }

/// Each digit is one stroke through the points of a grid, as pairs of column (0 to 4) and row (0 to 8, upward).
constexpr std::string_view Strokes[10] = {
    "103041473818070110",         "1728201030", "0718384745020040",
    "07183847453414344341301001", "30380242",   "480805354441301001",
    "4738180701103041433404",     "08484710",   "14050718384745341403011030414334",
    "0110304147381807051444"};

}  // namespace

Emblem EmblemNamed(const std::string& name) {
    static const std::map<std::string, Emblem> emblems = {
        {"arrow", {Disc, [](Vec2 p) { return std::max(Arrowhead(p), Rim(Disc(p))); }}},
        {"chevrons", {Hexagon, [](Vec2 p) { return std::max(Chevrons(p), Rim(Hexagon(p))); }}},
        {"spark", {Lozenge, Spark}},
        {"sunrise", {Disc, [](Vec2 p) { return std::max(Sunrise(p), Rim(Disc(p))); }}},
    };
    return emblems.at(name);
}

float InsideDigits(const std::string& text, Vec2 at) {
    // Eight rows and half a stroke at either end make 9.5 units, and half of that is 4.75, so a
    // digit fills -1 to 1.
    constexpr float Advance = 6.6f, HalfStroke = 0.75f, GridUnits = 4.75f;
    float nearest = 1e9f;
    for (int i = 0; i < std::ssize(text); ++i) {
        // Column 2 and row 4 are the middle of a digit. Two digits are centred 3.3 grid units left
        // and right of the origin.
        const Vec2 p = at * GridUnits + Vec2(2 + Advance * ((text.size() - 1) / 2.0f - i), 4);
        const std::string_view stroke = Strokes[Clamp(text[i] - '0', 0, 9)];
        const auto point = [&](size_t k) { return Vec2(stroke[k] - '0', stroke[k + 1] - '0'); };
        for (size_t k = 0; k + 3 < stroke.size(); k += 2)
            nearest = std::min(nearest, FromSegment(p, point(k), point(k + 2)));
    }
    return (HalfStroke - nearest) / GridUnits;
}
