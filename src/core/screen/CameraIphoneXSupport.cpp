/*
 * Enlarges both the orthographic size and the field of view, so that either kind of camera is
 * ready when onAdapted is raised.
 */
#include "core/screen/CameraIphoneXSupport.h"

#include "core/screen/ScreenShape.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(CameraIphoneXSupport, FIELDS(mainCamera));

void CameraIphoneXSupport::OnStart() {
    if (IsTallScreen()) {
        // An aspect of 0.45 gives 0.5625 / 0.45 = 1.25.
        const float growth = kDesignAspect / Screen::Aspect();
        mainCamera->orthographicSize *= growth;
        // Visible height grows with the tangent of half the angle, not with the angle itself.
        const float halfHeight = std::tan(glm::radians(mainCamera->fieldOfView) / 2);
        mainCamera->fieldOfView = 2 * glm::degrees(std::atan(halfHeight * growth));
    }
    onAdapted();
}
