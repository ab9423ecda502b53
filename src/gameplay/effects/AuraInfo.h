// An aura that a ship or a pet makes for itself, and where it sits on its owner.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/scene/Template.h"

struct AuraInfo {
    Template aura;
    Vec3 positionLocal{0};

    // Null when there is no template.
    SceneObject* MakeHidden(SceneObject& owner) const {
        if (!aura) return nullptr;
        SceneObject& made = aura.Make(&owner);
        made.SetLocalPosition(positionLocal);
        made.SetActive(false);
        return &made;
    }
};
BOOST_DESCRIBE_STRUCT(AuraInfo, (), (aura, positionLocal))
