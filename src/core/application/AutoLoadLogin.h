// The start-up guard: the first one to start sends the game to the Login scene, unless it is there already.
#pragma once

#include "engine/scene/Component.h"

class AutoLoadLogin : public Component {
    COMPONENT(AutoLoadLogin, Component)

public:
    void OnStart() override;

    // Start-up sets this for a developer who has asked for another scene.
    static inline bool loadedLogin = false;
};
