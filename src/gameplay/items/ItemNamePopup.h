// The caption above a power-up. The item makes it, and destroys it when it is taken or lost.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class TransformFollower;
class WorldText;

class ItemNamePopup : public Component {
    COMPONENT(ItemNamePopup, Component)

public:
    void Show(const std::string& name, SceneObject& item);

private:
    Handle<TransformFollower> transformFollower;
    Handle<WorldText> richTextLabel;
};
