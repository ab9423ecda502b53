// A range test for callers that do not know which bound is the lower.
#pragma once

inline namespace NumberExtension {

struct Number_Extension {
    // The bounds count as between.
    static bool IsBetween(double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); }
};

}  // namespace NumberExtension
