// A character's vital values as a component of their own. The battle's actors keep theirs in ICharacterController.
#pragma once

#include "data/config/CombatTypes.h"
#include "engine/scene/Component.h"

class MyCharacterInfo : public Component {
    COMPONENT(MyCharacterInfo, Component)

public:
    using Element = CharacterElement;

    float SaveHp() const { return saveHp; }
    void SetSaveHp(float value) { saveHp = value; }

    Element element = Element::normal;
    float hp = 0;
    bool hasArmor = false;

private:
    float saveHp = 0;
};
