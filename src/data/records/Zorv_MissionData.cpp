/*
 * Takes the mission list through three stages, chosen by how many missions have been created so
 * far. CheckAndGenerateMissions drives it: it drops claimed missions and refills the list in the
 * first two stages, then replaces the list whole when the timer runs out. New missions pass
 * through CreateNewMissionDetail, which copies target and rewards out of the configuration with
 * the multipliers applied. Progress comes in through AddValueToMission.
 */
#include "data/records/Zorv_MissionData.h"

#include <fmt/core.h>

#include "data/Arithmetic.h"
#include "data/DataManager.h"
#include "data/Lookup.h"
#include "data/config/Zorv_GameInfomation.h"

namespace {

using MissionType = Zorv_MissionInfo::MissionType;
using Candidates = std::vector<const Zorv_MissionItemInfo*>;

constexpr Zorv_MissionMultiplier kUnscaled{.targetMultiplier = 1, .goldMultiplier = 1, .diamondMultiplier = 1};

// The configuration's check at load vouches for what is assumed here: each league has a multiplier, a Playgame
// mission and enough other types.
const Zorv_MissionInfo& Tables() { return GameInfo().missionInfo; }

int OpeningCount() { return static_cast<int>(Tables().mainMissions.size()); }

const Zorv_MissionMultiplier& LeagueMultiplier() {
    return *FindEntry(Tables().missionMultipliers, &Zorv_MissionMultiplier::leagueType, Profile().currentLeague);
}

Candidates LeagueCandidates() {
    Candidates candidates;
    for (const Zorv_MissionItemInfo& item : Tables().missions) {
        // A mission stays available in the leagues above its minimum.
        if (item.minLeague <= Profile().currentLeague) candidates.push_back(&item);
    }
    return candidates;
}

const Zorv_MissionItemInfo& Take(Candidates& candidates, Candidates::iterator chosen) {
    // Refers to the configured item, not to the pointer in the vector, so it outlives the erase.
    const Zorv_MissionItemInfo& item = **chosen;
    candidates.erase(chosen);
    return item;
}

const Zorv_MissionItemInfo& TakeAtRandom(Candidates& candidates) {
    return Take(candidates, candidates.begin() + Random::Range(0, static_cast<int>(candidates.size())));
}

DateTime NextRenewal() { return Calendar::AddSeconds(Calendar::Now(), Tables().timeResetMission); }

Zorv_RewardDetail Scaled(Zorv_RewardDetail reward, const Zorv_MissionMultiplier& multiplier) {
    using enum Zorv_IItemInfo::NameOfItem;
    const auto quantity = static_cast<float>(reward.quantity);
    // Halves go to the even number: 5 at a multiplier of 0.5 is 2.5 and gives 2, while 5 at 1.5 is
    // 7.5 and gives 8. Rewards other than these two kinds keep their quantity.
    if (reward.nameOfItemReward == Mineral) reward.quantity = RoundHalfToEven(quantity * multiplier.goldMultiplier);
    if (reward.nameOfItemReward == Diamond) reward.quantity = RoundHalfToEven(quantity * multiplier.diamondMultiplier);
    return reward;
}

}  // namespace

const Zorv_MissionItemInfo* Zorv_MissionDetail::myInfo() const {
    const Zorv_MissionItemInfo* info = FindEntry(Tables().missions, &Zorv_MissionItemInfo::myType, type);
    return info ? info : FindEntry(Tables().mainMissions, &Zorv_MissionItemInfo::myType, type);
}

std::string Zorv_MissionDetail::GetDescription() const {
    const Zorv_MissionItemInfo* info = myInfo();
    // The text is known only at run time, so fmt cannot check it when compiling; a malformed
    // placeholder throws here.
    return info ? fmt::format(fmt::runtime(info->myDescription), valueTarget) : std::string();
}

std::shared_ptr<Zorv_MissionDetail> Zorv_MissionData::CreateNewMissionDetail(
    const Zorv_MissionItemInfo& missionItemInfo, const Zorv_MissionMultiplier& missionMul) {
    auto mission = std::make_shared<Zorv_MissionDetail>();
    mission->type = missionItemInfo.myType;
    // A Login mission needs one login whatever the multiplier.
    mission->valueTarget = mission->type == MissionType::Login
                               ? 1
                               : RoundHalfToEven(missionItemInfo.valueTarget * missionMul.targetMultiplier);
    for (const Zorv_RewardDetail& reward : missionItemInfo.listRewards) {
        mission->rewards.push_back(Scaled(reward, missionMul));
    }
    return mission;
}

void Zorv_MissionData::CheckAndGenerateMissions() {
    if (Profile().tutorialStage != TutorialStage::None) return;

    // With five opening missions, counts 0 to 4 belong to this stage, 5 to 7 to the random batch,
    // and from 8 on the timer rules. Renew leaves the count alone, so the last stage is final.
    if (numberOfCreatedMission < OpeningCount()) {
        RemoveReceived();
        FillWithOpeningMissions();
    } else if (numberOfCreatedMission < OpeningCount() + numberOfMission) {
        RemoveReceived();
        FillWithRandomMissions();
    } else if (missions.empty() || Calendar::Now() > timeReset) {
        // Claimed missions stay listed until this renewal. A list emptied by InitData is renewed
        // without waiting for the timer.
        Renew();
    }
}

void Zorv_MissionData::AddValueToMission(MissionType type, int value) {
    if (value == 0) return;
    for (const auto& mission : missions) {
        if (mission->type != type) continue;
        // Progress stops at the target: 8 plus 5 with a target of 10 gives 10.
        mission->currentValue = std::min(ClampedSum(mission->currentValue, value), mission->valueTarget);
    }
}

std::shared_ptr<Zorv_MissionDetail> Zorv_MissionData::FirstClaimable() const {
    const auto found = std::ranges::find_if(missions, &Zorv_MissionDetail::IsClaimable);
    return found == missions.end() ? nullptr : *found;
}

void Zorv_MissionData::RemoveReceived() {
    std::erase_if(missions, [](const auto& mission) { return mission->isReceived; });
}

void Zorv_MissionData::FillWithOpeningMissions() {
    while (std::ssize(missions) < numberOfMission && numberOfCreatedMission < OpeningCount()) {
        // The count doubles as the index of the next opening mission, which keeps them in order.
        missions.push_back(CreateNewMissionDetail(Tables().mainMissions[numberOfCreatedMission++], kUnscaled));
    }
}

void Zorv_MissionData::FillWithRandomMissions() {
    while (std::ssize(missions) < numberOfMission) {
        Candidates candidates = LeagueCandidates();
        // The candidates are built anew on each pass, so the mission just added is excluded too
        // and no type appears twice.
        std::erase_if(candidates, [this](const Zorv_MissionItemInfo* item) {
            return FindEntry(missions, &Zorv_MissionDetail::type, item->myType) != nullptr;
        });
        missions.push_back(CreateNewMissionDetail(TakeAtRandom(candidates), LeagueMultiplier()));
        // The first renewal is timed from the moment the last mission of the batch is created, not
        // from when it is claimed.
        if (++numberOfCreatedMission == OpeningCount() + numberOfMission) timeReset = NextRenewal();
    }
}

void Zorv_MissionData::Renew() {
    Zorv_MissionMultiplier goldOnly = kUnscaled;
    // Target and diamonds stay at a multiplier of 1 for renewed missions.
    goldOnly.goldMultiplier = LeagueMultiplier().goldMultiplier;

    Candidates candidates = LeagueCandidates();
    const auto playGame = std::ranges::find(candidates, MissionType::Playgame, &Zorv_MissionItemInfo::myType);
    // The old list goes as a whole, unclaimed rewards included. Take removes Playgame from the
    // candidates, so the draws below cannot pick it again; it also invalidates the playGame
    // iterator.
    missions = {CreateNewMissionDetail(Take(candidates, playGame), goldOnly)};
    while (std::ssize(missions) < numberOfMission) {
        missions.push_back(CreateNewMissionDetail(TakeAtRandom(candidates), goldOnly));
    }
    timeReset = NextRenewal();
}
