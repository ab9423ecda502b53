/*
 * Starts a move and a turn with the same length and easing, so that both reach the pose together.
 */
#include "gameplay/camera/CameraIntroController.h"

#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(CameraIntroController, FIELDS(destinationRotation, destinationPosition, transitionTime));

void CameraIntroController::OnStart() {
    Tween::Move(Object(), destinationPosition, transitionTime).With(Ease::InOutQuad);
    Tween::Rotate(Object(), destinationRotation, transitionTime).With(Ease::InOutQuad);
}
