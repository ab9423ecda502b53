/*
 * Draws a running camera into the widget's upright screen bounds, unless these lie wholly outside
 * the clip.
 */
#include "engine/canvas/graphics/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(CameraView, FIELDS(camera));

void CameraView::Draw(DrawList& list, const WidgetState& state) const {
    const Rect bounds = TransformedBounds(state.toScreen, GetRect().LocalRect());
    if (camera && camera->IsRunning() && bounds.Overlaps(state.clip)) camera->DrawInto(list, bounds);
}
