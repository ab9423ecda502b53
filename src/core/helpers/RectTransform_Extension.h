// Shortcuts for a rectangle of the canvas.
#pragma once

#include "engine/canvas/UiRect.h"

inline namespace RectTransformExtension {

struct RectTransform_Extension {
    // Its world position moved by the mean of its offsets, at 100 canvas units to a world unit. For the point at which
    // its middle is shown, use UiRect::ScreenRect.
    static Vec3 GetCenterPosition(const UiRect& panel) {
        constexpr float kCanvasUnitsPerWorldUnit = 100;
        return panel.Position() + Vec3((panel.OffsetMin() + panel.OffsetMax()) / (2 * kCanvasUnitsPerWorldUnit), 0);
    }

    static void Stretch(UiRect& panel) { panel.FillParent(); }
};

}  // namespace RectTransformExtension
