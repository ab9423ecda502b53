// Whole-number rules of the profile and the configuration. Amounts have no designed upper bound, so they stop at the
// ends of the type rather than wrap.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

template <class Number>
int ClampToInt(Number value) {
    // In double, because a float cannot hold the largest int and would round past it.
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int ClampedSum(int a, int b) { return ClampToInt(std::int64_t{a} + b); }

// To the nearest whole number, halves to the even neighbour.
inline int RoundHalfToEven(double value) { return std::isnan(value) ? 0 : ClampToInt(std::nearbyint(value)); }
