// Makes the objects that last for the whole run, once and in list order. Start-up makes the one in Core/Singletons
// before it opens the first scene, so no scene needs a copy.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Template.h"

class AutoLoadSingleTonObjects : public Component, public Singleton<AutoLoadSingleTonObjects> {
    COMPONENT(AutoLoadSingleTonObjects, Component)

public:
    void OnWake() override;

private:
    std::vector<Template> singletonObjects;
};
