// A feature of the hangar that stays locked until the player reaches a level.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/render/Sprite.h"

struct Zorv_IGameFunctionInfo {
    static constexpr bool kAmountsOnly = true;
    enum class Type {
        Ammo,
        Ability,
        Drone,
        Ship,
        PowerShot,
        RetroRocket,
        HyperStart,
        FinalDash,
        X2DroneEXP,
        RandomEffect
    };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Ammo, Ability, Drone, Ship, PowerShot, RetroRocket, HyperStart, FinalDash,
                               X2DroneEXP, RandomEffect)

    Type myType = Type::Ammo;
    std::string myName;
    std::string myDescription;
    int levelUnlock = 0;
    bool canEnable = false;  // A function that is not enabled is never locked.
    Sprite icon;
    std::string rewardInfo;  // Shown on the unlock notice.
};
BOOST_DESCRIBE_STRUCT(Zorv_IGameFunctionInfo, (),
                      (myType, myName, myDescription, levelUnlock, canEnable, icon, rewardInfo))
