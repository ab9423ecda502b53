// A missile's radar. Once armed, it hands the missile above it the first shape with a wanted tag that enters its own.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class RadaControler : public Component {
    COMPONENT(RadaControler, Component)

public:
    void Install(const std::vector<std::string>& targetTags) { listTagOfTarget = targetTags; }
    void FindTarget() { needToFindTarget = true; }
    void Reset() { needToFindTarget = false; }

    void OnContact(Shape& other) override;

private:
    std::vector<std::string> listTagOfTarget;
    bool needToFindTarget = false;
};
