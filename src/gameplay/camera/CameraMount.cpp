/*
 * Measures where the view's bottom edge meets the ground on waking, then shifts the mount by the
 * difference after each adaptation.
 */
#include "gameplay/camera/CameraMount.h"

#include "core/screen/CameraIphoneXSupport.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(CameraMount, FIELDS(camera));

void CameraMount::OnWake() {
    designedEdgeZ = BottomEdgeZ();
    CameraIphoneXSupport::onAdapted.Add({this, &CameraMount::KeepBottomEdge});
}

float CameraMount::BottomEdgeZ() const { return camera->ScreenToGroundPoint(camera->PixelRect().Min()).value().z; }

// An edge designed at z = -10 that now lies at -12 moves the mount by +2.
void CameraMount::KeepBottomEdge() { Object().Move({0, 0, designedEdgeZ - BottomEdgeZ()}); }
