// The player's current missions. First come the opening missions in order, then one random batch, each replaced when
// claimed; from then on the whole list is renewed on a timer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/Zorv_MissionInfo.h"
#include "engine/core/Calendar.h"

struct Zorv_MissionDetail {
    Zorv_MissionInfo::MissionType type = Zorv_MissionInfo::MissionType::KillMonster;
    std::vector<Zorv_RewardDetail> rewards;  // With the league's multipliers applied.
    int currentValue = 0;
    int valueTarget = 0;
    bool isReceived = false;

    // The texts of its type: from the random pool, else from the opening missions.
    const Zorv_MissionItemInfo* myInfo() const;
    // The configured description with the target filled in.
    std::string GetDescription() const;
    bool IsComplete() const { return currentValue >= valueTarget; }
    bool IsClaimable() const { return IsComplete() && !isReceived; }
};
BOOST_DESCRIBE_STRUCT(Zorv_MissionDetail, (), (type, rewards, currentValue, valueTarget, isReceived))

struct Zorv_MissionData {
    static constexpr int numberOfMission = 3;

    DateTime timeReset = kMinDate;
    int numberOfCreatedMission = 0;
    std::vector<std::shared_ptr<Zorv_MissionDetail>> missions;

    void InitData() { missions.clear(); }
    // Brings the list up to date. Does nothing during the guided tutorial.
    void CheckAndGenerateMissions();
    void AddValueToMission(Zorv_MissionInfo::MissionType type, int value);
    // Null when there is none.
    std::shared_ptr<Zorv_MissionDetail> FirstClaimable() const;
    bool HasClaimable() const { return FirstClaimable() != nullptr; }

    static std::shared_ptr<Zorv_MissionDetail> CreateNewMissionDetail(const Zorv_MissionItemInfo& missionItemInfo,
                                                                      const Zorv_MissionMultiplier& missionMul);

private:
    void RemoveReceived();
    void FillWithOpeningMissions();
    void FillWithRandomMissions();
    void Renew();
};
BOOST_DESCRIBE_STRUCT(Zorv_MissionData, (), (timeReset, numberOfCreatedMission, missions))
