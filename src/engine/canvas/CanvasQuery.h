// What a player would see on the canvas, for the driver and tests.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

struct VisibleText {
    std::string text;  // without tags
    Vec2 screenPoint;  // within the part that shows
    Handle<SceneObject> object;
};

// Back to front. A text is visible when it is active, not faded out and not clipped away, even if something covers it.
std::vector<VisibleText> VisibleTexts();

// The middle of a canvas object, in screen pixels.
Vec2 ScreenPointOf(const SceneObject& object);
