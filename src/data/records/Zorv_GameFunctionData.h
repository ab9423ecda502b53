// Which level-gated features are still locked. The hangar unlocks them, with a ceremony for each.
#pragma once

#include <vector>

#include "data/config/Zorv_IGameFunctionInfo.h"

struct Zorv_GameFunctionDetail {
    Zorv_IGameFunctionInfo::Type myType = Zorv_IGameFunctionInfo::Type::Ammo;

    const Zorv_IGameFunctionInfo* myInfo() const;
};
BOOST_DESCRIBE_STRUCT(Zorv_GameFunctionDetail, (), (myType))

struct Zorv_GameFunctionData {
    std::vector<Zorv_IGameFunctionInfo::Type> unlockedNameFunctions;
    std::vector<Zorv_GameFunctionDetail> lockedFunctions;

    void InitData();
    // Adds newly configured functions as locked; unlocks nothing.
    void CheckWhenLogin();
    void AddNewGameFunction(Zorv_IGameFunctionInfo::Type myType);
    std::vector<Zorv_GameFunctionDetail> GetGameFunctionCanUnlockAtLevel(int level) const;
    void UnlockGameFunction(Zorv_IGameFunctionInfo::Type functionType);
    // Unlocks all that the player's level allows.
    void UnlockGameFunctions();
    bool IsUnlockFunction(Zorv_IGameFunctionInfo::Type functionType) const;
};
BOOST_DESCRIBE_STRUCT(Zorv_GameFunctionData, (), (unlockedNameFunctions, lockedFunctions))
