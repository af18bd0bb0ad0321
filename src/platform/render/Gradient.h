#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/Math.h"

/// A colour that changes along one number, in straight lines between stops. Without stops it is white.
class Gradient {
public:
    struct Stop {
        float At;
        Color Value;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Stop> stops) : stops_(stops) {}

    Color operator()(float at) const {
        if (stops_.empty()) return White;
        for (size_t i = 1; i < stops_.size(); ++i) {
            const Stop &from = stops_[i - 1], &to = stops_[i];
            if (at < to.At) return Lerp(from.Value, to.Value, (at - from.At) / (to.At - from.At));
        }
        return stops_.back().Value;
    }

private:
    std::vector<Stop> stops_;
};
