// A cell that shows a ship as a still picture. The ship panel shows the ship itself, so only Dev/Panels has one.
#pragma once

#include "engine/scene/Template.h"

class ShipPanelLayoutElementController : public Component {
    COMPONENT(ShipPanelLayoutElementController, Component)
public:
    void SetImage(Template ship);

private:
    Handle<SceneObject> image;  // Holds the picture.
};
