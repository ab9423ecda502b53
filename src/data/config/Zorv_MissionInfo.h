// The tables that Zorv_MissionData hands missions out from.
#pragma once

#include <string>
#include <vector>

#include "data/config/League.h"

// Describes the missions and how the random ones grow with the player's league. Zorv_MissionInfo
// is the root: it owns two lists of missions and one row of multipliers for each league that is
// configured. It is written before the mission struct, whose fields use its MissionType, so the
// mission struct is only declared at this point. That works because a std::vector may be a member
// while its element type is still incomplete.
struct Zorv_MissionItemInfo;

// Scales the random missions of one league.
struct Zorv_MissionMultiplier {
    League::LeagueType leagueType = League::LeagueType::Beginners;
    // The multipliers start at 0, not 1, so a row that omits one scales that amount to nothing.
    float targetMultiplier = 0;
    float goldMultiplier = 0;
    float diamondMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(Zorv_MissionMultiplier, (), (leagueType, targetMultiplier, goldMultiplier, diamondMultiplier))

struct Zorv_MissionInfo {
    static constexpr bool kAmountsOnly = true;
    enum class MissionType {
        // Set to -1 so that the real missions count from 0: KillMonster is 0 and DefeatBoss1 is
        // 17.
        None = -1,
        KillMonster,
        CollectMetalPart,
        Playgame,
        CollectMineralBox,
        KillBoss,
        DestroyMeteor,
        CollectMagnet,
        CollectDoubleGun,
        CollectHyperDash,
        CollectDoubleScore,
        KillWholeRow,
        UseFinalDash,
        UseSlow,
        UsePowerShot,
        GainX5Bonus,
        Login,
        CollectMineral,
        DefeatBoss1
    };
    BOOST_DESCRIBE_NESTED_ENUM(MissionType, None, KillMonster, CollectMetalPart, Playgame, CollectMineralBox, KillBoss,
                               DestroyMeteor, CollectMagnet, CollectDoubleGun, CollectHyperDash, CollectDoubleScore,
                               KillWholeRow, UseFinalDash, UseSlow, UsePowerShot, GainX5Bonus, Login, CollectMineral,
                               DefeatBoss1)

    int timeResetMission = 0;                        // Seconds between two renewals of the whole list.
    // Order matters in this list, so moving an entry changes which mission a new player meets
    // first.
    std::vector<Zorv_MissionItemInfo> mainMissions;  // The opening missions, handed out in order.
    std::vector<Zorv_MissionItemInfo> missions;      // The random pool.
    std::vector<Zorv_MissionMultiplier> missionMultipliers;

    void Validate() const;
};

struct Zorv_MissionItemInfo {
    Zorv_MissionInfo::MissionType myType = Zorv_MissionInfo::MissionType::KillMonster;
    League::LeagueType minLeague = League::LeagueType::Beginners;
    std::string myName;
    std::string myDescription;  // {0} stands for the target.
    // The league's targetMultiplier applies to random missions, so for those this is the base and
    // not the final target.
    float valueTarget = 0;
    std::vector<Zorv_RewardDetail> listRewards;

    void Validate() const;
};
// Zorv_MissionInfo is described after the mission struct is complete, since code using that
// description handles whole vectors of missions.
BOOST_DESCRIBE_STRUCT(Zorv_MissionItemInfo, (), (myType, minLeague, myName, myDescription, valueTarget, listRewards))
BOOST_DESCRIBE_STRUCT(Zorv_MissionInfo, (), (timeResetMission, mainMissions, missions, missionMultipliers))
