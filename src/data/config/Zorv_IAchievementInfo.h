// One achievement. Its id in the save file is its index in the configuration's list.
#pragma once

#include <string>
#include <vector>

#include "data/config/Zorv_RewardDetail.h"

// The default values describe a disabled achievement with no target, which Validate refuses until
// valueTarget is set.
struct Zorv_IAchievementInfo {
    // GamePlay achievements are counted in battle, and shown in detail when it ends.
    enum class TypeCheck { GamePlay, Growth, Other };
    // An enumerator must be repeated in this list, or code that works from the description does
    // not see it.
    BOOST_DESCRIBE_NESTED_ENUM(TypeCheck, GamePlay, Growth, Other)

    enum class Type {
        KillTreasureMonster,
        KillWholeRow,
        Get20xKilling,
        DestroyMeteor,
        CantKillFirstBoss,
        CollectJewels,
        CollectPowerUp,
        TimePlayGame,
        Get5SSSRatingInAGame,
        LevelOfBullet,
        UsePowerShot,
        UseSlow,
        UseHyperDash,
        UseMagnet,
        UseDualShot,
        UseDoubleScore,
        UseRandomEffectItem,
        UseSuperHyperDash,
        UseFinalDash,
        NumberOfFriend,
        Get3000MineralInGame,
        KillBossLvMoreThan100,
        KillBossLvMoreThan200,
        KillSuperArmorMonster,
        // The order from here to KillRockyBoss matters: IsCounted in Validation.cpp refuses the
        // whole block by comparing positions. Put a new type that the game counts outside it.
        KillOnlyDestroyerBoss,
        SurviveAfterBeingHypnotized,
        KillCragonBoss,
        KillMeteorBoss,
        KillSlimeBoss,
        KillSpiritBoss,
        KillDestroyerBoss,
        KillDarkCloudBoss,
        KillDemonBoss,
        KillRockyBoss,
        KillBombMonster,
        DieByMeteor,
        FuseTwoDrones,
        CombineTwoDrones,
        GetDrones,
        FullyUpgradeOneAbility,
        FullyUpgradeAllAbility,
        LevelOfDrone,
        PcGetBulletLv50,
        // The two league types, LoginWithFb and RatingApp are won in the menus, so Validate
        // refuses them in the GamePlay category when enabled.
        GetTop10InALeague,
        GetTop3InALeague,
        Get100000Mineral,
        UnlockDrone,
        KillBossLvMoreThan300,
        LoginWithFb,
        RatingApp,
        // A real value of the enumeration, but an enabled achievement may not have it.
        none
    };
    // Must name the same values as the enumeration above, so a new type goes into both.
    BOOST_DESCRIBE_NESTED_ENUM(Type, KillTreasureMonster, KillWholeRow, Get20xKilling, DestroyMeteor, CantKillFirstBoss,
                               CollectJewels, CollectPowerUp, TimePlayGame, Get5SSSRatingInAGame, LevelOfBullet,
                               UsePowerShot, UseSlow, UseHyperDash, UseMagnet, UseDualShot, UseDoubleScore,
                               UseRandomEffectItem, UseSuperHyperDash, UseFinalDash, NumberOfFriend,
                               Get3000MineralInGame, KillBossLvMoreThan100, KillBossLvMoreThan200,
                               KillSuperArmorMonster, KillOnlyDestroyerBoss, SurviveAfterBeingHypnotized,
                               KillCragonBoss, KillMeteorBoss, KillSlimeBoss, KillSpiritBoss, KillDestroyerBoss,
                               KillDarkCloudBoss, KillDemonBoss, KillRockyBoss, KillBombMonster, DieByMeteor,
                               FuseTwoDrones, CombineTwoDrones, GetDrones, FullyUpgradeOneAbility,
                               FullyUpgradeAllAbility, LevelOfDrone, PcGetBulletLv50, GetTop10InALeague,
                               GetTop3InALeague, Get100000Mineral, UnlockDrone, KillBossLvMoreThan300, LoginWithFb,
                               RatingApp, none)

    TypeCheck typeCheck = TypeCheck::GamePlay;
    Type myType = Type::KillTreasureMonster;
    std::string myName;
    std::string myDescription;
    std::string descriptionReward;
    // Must be above 0 even for a disabled achievement, so a record that leaves it out is refused.
    float valueTarget = 0;
    // Off unless the files say otherwise. Disabled entries stay in the list so that the ids after
    // them do not shift.
    bool canEnable = false;
    std::vector<Zorv_RewardDetail> listRewards;

    // Checks the target first, and the type and category only when the achievement is enabled. It
    // does not ask for a reward, so listRewards may be empty.
    void Validate() const;
};
// A new member must be added here too, or code that walks the described members passes over it.
BOOST_DESCRIBE_STRUCT(Zorv_IAchievementInfo, (),
                      (typeCheck, myType, myName, myDescription, descriptionReward, valueTarget, canEnable,
                       listRewards))
