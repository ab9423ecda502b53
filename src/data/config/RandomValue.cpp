/*
 * Draws a float between the bounds; the cast truncates toward zero, so -1.5 becomes -1.
 */
#include "data/config/RandomValue.h"

#include "engine/core/Random.h"

float RandomValue::Draw() const { return Random::Range(min, max); }

int RandomValue::DrawWhole() const { return static_cast<int>(Draw()); }
