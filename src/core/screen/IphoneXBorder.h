// Keeps its object, a frame around the screen, from one scene to the next. Later copies destroy themselves.
#pragma once

#include "core/Singleton.h"

class IphoneXBorder : public Component, public Singleton<IphoneXBorder> {
    COMPONENT(IphoneXBorder, Component)

public:
    void OnWake() override { RegisterPersistentInstance(); }
};
