/*
 * Replaces the cell's picture: SetImage empties the holder, creates a new child in it, copies the
 * ship template into that child as an image and centres it.
 */
#include "ui/ships/ShipPanelLayoutElementController.h"

#include "core/helpers/SceneObject_Extension.h"
#include "core/helpers/Transform_Extension.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ShipPanelLayoutElementController, FIELDS(image), ACTIONS(SetImage));

void ShipPanelLayoutElementController::SetImage(Template ship) {
    Transform_Extension::ClearChildren(*image, true);
    const Handle<SceneObject> picture = &SceneObject::Create("Picture", image);
    SceneObject_Extension::CopyAsImage(*picture, ship);
    if (picture) picture->SetLocalPosition(Vec3{0});
}
