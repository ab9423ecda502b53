// How the hangar shows the element of a ship's or a pet's bullets.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/render/Sprite.h"

struct Zorv_IBulletElementInfo {
    enum class Type { neutral, fire, ice, lightning, dark, darkfire, electricFire, darkWater, electricWater };
    BOOST_DESCRIBE_NESTED_ENUM(Type, neutral, fire, ice, lightning, dark, darkfire, electricFire, darkWater,
                               electricWater)

    Type myType = Type::neutral;
    Sprite myAvatarRaw;
    Sprite myAvatar;
    std::string myName;
    std::string myDescription;
};
BOOST_DESCRIBE_STRUCT(Zorv_IBulletElementInfo, (), (myType, myAvatarRaw, myAvatar, myName, myDescription))
