// Leads from one developer scene to another with the engine's plain load, past the game's loading screen.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class SceneLink : public Component {
    COMPONENT(SceneLink, Component)

public:
    void Follow();
    // What a test scene's button calls it.
    void Back() { Follow(); }

    void Validate() const override;

private:
    std::string scene;
};
