/*
 * Shows or hides the HUD and turns the records of a finished battle into profile changes and a
 * results screen. EndGame takes collectionInfo as it stands, so the battle manager must have
 * worked out the pets' experience and the gold before. It settles the pets, then the high score,
 * then the league or the line-up, and counts the missions before it shows the results. Later steps
 * read what earlier ones wrote to the profile, so their order counts.
 */
#include "gameplay/battle/ScreenManager.h"

#include "combat/ship/PcPlayerManager.h"
#include "core/application/ApplicationManager.h"
#include "data/Arithmetic.h"
#include "data/DataManager.h"
#include "data/records/WSLeaderboardItem.h"
#include "data/records/Zorv_EnergyData.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_PetData.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/Settlement.h"
#include "gameplay/consumables/ConsumableItemManager.h"
#include "gameplay/waves/WaveManager.h"
#include "services/scores/PendingScore.h"

REGISTER_COMPONENT(ScreenManager, FIELDS(collectInfo, btn_Pause));

namespace {

struct ScoreBand {
    std::int64_t below;
    const char* name;
};

// Must stay ascending, because the first bound above the score is taken.
constexpr ScoreBand kScoreBands[] = {
    {1'000, "1k"},     {5'000, "5k"},     {10'000, "10k"},   {50'000, "50k"},   {100'000, "100k"},
    {200'000, "200k"}, {400'000, "400k"}, {600'000, "600k"}, {800'000, "800k"}, {1'000'000, "1M"},
    {2'000'000, "2M"}, {3'000'000, "3M"}, {4'000'000, "4M"}, {5'000'000, "5M"}, {10'000'000, "10M"},
};

// Wave indices are reported rounded up to a multiple of this.
constexpr int kWaveBand = 5;

// Returns nothing when the slot has no installed template or no pet. Otherwise the pet's stored
// experience and level can change here, so this must run only once per battle.
std::optional<ResultsManager::PetInformation> SettlePet(Template installed, Zorv_PetDetail* pet, std::int64_t gain) {
    if (!installed || !pet) return std::nullopt;
    ResultsManager::PetInformation result = GainPetExperience(*pet, gain);
    result.PetSprite = installed;
    return result;
}

void Promote(DataManager& profile) {
    // Steps to the next value of the enum, so the caller has to rule out Legends.
    profile.currentLeague = static_cast<League::LeagueType>(static_cast<int>(profile.currentLeague) + 1);
    // Best score, pending line-up and rank belong to the league just left, so they start over.
    profile.highScore = 0;
    profile.cachedBestTeam = nullptr;
    profile.lastLeagueRank = -1;
    profile.didUpLeague = true;
    profile.energyData().ResetStaminaInfo();
}

// The line-up stays pending in the profile until the score service has accepted it.
void OfferBestTeam(DataManager& profile, int score) {
    // Only a strictly better score replaces the pending line-up; an equal one keeps it and submits
    // nothing.
    if (profile.cachedBestTeam && score <= profile.cachedBestTeam->score) return;
    profile.cachedBestTeam = std::make_shared<WSLeaderboardItem>(profile.GenerateLeaderboardItem());
    // Has to precede the submission, and later battles are compared with it.
    profile.cachedBestTeam->score = score;
    SubmitPendingScore();
}

void ReportEnd(bool won, std::int64_t score) {
    // Integer division rounds up: wave 11 gives 15 / 5 * 5 = 15, wave 10 stays 10 and wave 0 stays
    // 0.
    const int wave = (WaveManager::Instance()->currentWaveIndex + kWaveBand - 1) / kWaveBand * kWaveBand;
    const std::string league = fmt::format("vx_league{}", static_cast<int>(Profile().currentLeague));
    if (won) {
        ApplicationManager::LogEvent(league + "_complete", {{"wave_index", wave}});
    } else {
        ApplicationManager::LogEvent(
            league + "_game_over",
            {{"score_range", ScreenManager::AnalyticStringForScore(score)}, {"wave_index", wave}});
    }
}

}  // namespace

void ScreenManager::SetHudShown(bool shown) {
    if (ConsumableItemManager* consumables = ConsumableItemManager::Instance()) consumables->SetActive(shown);
    btn_Pause->SetActive(shown);
    collectInfo->SetActive(shown);
}

void ScreenManager::EndGame(GamePlayManager::StatusEndGame status) {
    SetHudShown(false);
    PcPlayerManager* team = PcPlayerManager::GetInstance();
    // Any status hides the HUD, but only `lose` with a team present goes on to the settlement.
    if (status != GamePlayManager::StatusEndGame::lose || !team) return;

    const GamePlayManager& battle = *GamePlayManager::GetInstance();
    const CollectionInfo& collection = battle.collectionInfo;
    DataManager& profile = Profile();

    ResultsManager::Results results;
    results.templatePlayer = team->GetSavePlayerTemplate();
    results.petA = SettlePet(team->GetSavePetInLeftTemplate(), profile.petData().currentPetOnLeftDetail.get(),
                             collection.leftDroneTotalExp);
    results.petB = SettlePet(team->GetSavePetInRightTemplate(), profile.petData().currentPetOnRightDetail.get(),
                             collection.rightDroneTotalExp);

    // The high score and the line-up take the clamped int, while the total shown in the results is
    // the full 64-bit one.
    const int score = ClampToInt(collection.TotalScore());
    results.isNewBest = score > profile.highScore;
    if (results.isNewBest) profile.highScore = score;

    // An endless battle settles only after a loss, so this is true for story wins alone.
    const bool won = battle.currentStatusEndGame == GamePlayManager::StatusEndGame::win;
    // A win in Legends has no promotion to give and offers the line-up, as a loss does.
    if (won && profile.currentLeague != League::LeagueType::Legends) {
        Promote(profile);
    } else {
        OfferBestTeam(profile, score);
    }
    ReportEnd(won, collection.TotalScore());
    CollectMissionStatistic(collection);

    results.travelScore = std::to_string(collection.travelScore);
    results.killingScore = std::to_string(collection.killingScore);
    results.coinsCollected = std::to_string(collection.mineral);
    results.totalScore = std::to_string(collection.TotalScore());
    results.bestScore = std::to_string(profile.highScore);
    ResultsManager::DoShow(results);
}

std::string ScreenManager::AnalyticStringForScore(std::int64_t score) {
    for (const ScoreBand& band : kScoreBands) {
        // Bounds are exclusive: 999 is "1k", 1000 is already "5k", and 10,000,000 passes them all.
        if (score < band.below) return band.name;
    }
    return ">10M";
}

void ScreenManager::CollectMissionStatistic(const CollectionInfo& collection) {
    using enum Zorv_MissionInfo::MissionType;
    const MissionStatistic& counted = collection.missionStatistic;
    // EndGame promotes before it calls this, so a win that leads out of Beginners counts as well.
    const bool hasBeatenABoss = counted.killBoss > 0 || Profile().currentLeague != League::LeagueType::Beginners;
    // The gold here already includes the bonus, since SetDataInEndGame has run by now.
    const std::pair<Zorv_MissionInfo::MissionType, int> amounts[] = {
        {KillMonster, counted.killMonster},
        {Playgame, 1},
        {CollectMineral, collection.mineral},
        {CollectMineralBox, counted.coinCollected},
        {KillBoss, counted.killBoss},
        {DestroyMeteor, counted.destroyMeteor},
        {CollectMagnet, counted.collectMagnet},
        {CollectDoubleGun, counted.collectDoubleGun},
        {CollectHyperDash, counted.collectHyperDash},
        {CollectDoubleScore, counted.collectDoubleScore},
        {KillWholeRow, counted.killWholeRow},
        {UseFinalDash, counted.useFinalDash},
        {UsePowerShot, counted.usePowerShot},
        {UseSlow, counted.useSlow},
        {GainX5Bonus, counted.getX5Bonus},
        {DefeatBoss1, hasBeatenABoss ? 1 : 0},
    };
    for (const auto& [type, amount] : amounts) Profile().missionData().AddValueToMission(type, amount);
}
