/*
 * Holds the rounding behind the sensitivity slider.
 */
#include "meta/settings/SettingsRules.h"

#include "data/Arithmetic.h"

// 1.3 doubles to 2.6, rounds to 3 and gives 1.5; 1.25 gives 2.5, then 2, then 1.
float SnapSensitivity(float sliderValue) { return static_cast<float>(RoundHalfToEven(2 * sliderValue)) / 2; }
