// The player's profile, which screens and battles read and change directly through Profile(). Its fields, in order,
// are the keys of the save file. A restore or a reset replaces the object, so keep no reference to it across frames.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/League.h"
#include "data/save/OptionalList.h"
#include "engine/core/Calendar.h"

// Each is in data/records/, in the header of its name.
struct BoostData;
struct WSLeaderboardItem;
struct Zorv_AchievementData;
struct Zorv_ConsumableItemData;
struct Zorv_DailyRewardData;
struct Zorv_EnergyData;
struct Zorv_GameFunctionData;
struct Zorv_GameStatisticData;
struct Zorv_MissionData;
struct Zorv_PetData;
struct Zorv_PettodexData;
struct Zorv_ShipData;
struct Zorv_UserData;
struct Zorv_VideoAdData;

// How far the guided home-screen tutorial has come.
BOOST_DEFINE_ENUM_CLASS(TutorialStage, None, Play1stGame, Upgrade)

class DataManager {
public:
    // The current profile; null until one is loaded.
    static DataManager* Instance();
    // Installs another profile without saving it.
    static void SetInstance(std::shared_ptr<DataManager> profile);

    // Loads the profile unless there is one.
    static void Init();
    // Reads the save file, creating it when it is missing. An unreadable one throws and is left as it is.
    static void Load();
    // Parses a plain profile text without installing it. Throws when it is unreadable.
    static std::shared_ptr<DataManager> Load(std::string_view data);
    // Writes the current profile, if any. A failure raises ProfileEvents::onSaveFailed and keeps the old file.
    static void Save();
    // Installs a new player's profile and saves it.
    static void ResetToDefault();
    // Installs a backup in place of the profile and saves it at once, before anything that goes with it (the login that
    // it belongs to) can reach the disk without it.
    static void Restore(std::shared_ptr<DataManager> profile);
    // The current profile's plain text: the save file before scrambling, and the cloud backup.
    static std::string GenerateDataJsonString();
    static std::filesystem::path GetApplicationPersistentPath();

    float sensitive = 1.5f;            // Multiplies the ship's drag.
    DateTime lastSaveTime = kMinDate;  // Of the last cloud backup.
    bool isPayingUser = false;
    int mineral = 0;  // Gold.
    int diamond = 0;
    std::vector<int> androidLocalNotificationIds;
    int lastCountGamePlayedForRating = 0;
    TutorialStage tutorialStage = TutorialStage::None;
    bool needShowEvolveTutorial = false;
    bool didUpLeague = false;
    League::LeagueType currentLeague = League::LeagueType::Beginners;
    DateTime lastReceivedDailyRewardDate = kMinDate;
    int lastLeagueRank = -1;
    int highScore = 0;  // In the current league.
    bool didStartIntertitial = false;
    int gameCountForIntertitial = 0;
    DateTime lastIntertitialShowedTime = kMinDate;
    bool needShowGamePlayTutorial = false;
    bool needLoadGamePlayTypeFromRemoteConfig = false;
    GamePlayType gamePlayType = GamePlayType::Default;
    std::shared_ptr<WSLeaderboardItem> cachedBestTeam;  // The best line-up that the score service has yet to accept.
    DateTime weeklyLeaderboardEndDate = kMinDate;
    int leaderboardRewardVersion = 0;
    // The store's latest transactions whose diamonds this profile holds, oldest first, saved with the diamonds. A store
    // delivers a purchase again until it hears that it was granted, and that news can be lost in a crash.
    OptionalList<std::string> grantedTransactionIds;
    static constexpr std::size_t kGrantedTransactionsKept = 20;

    // Each record is created with its defaults on first use.
    Zorv_ShipData& shipData();
    BoostData& boostData();
    Zorv_ConsumableItemData& consumableItemData();
    Zorv_GameFunctionData& gameFunctionData();
    Zorv_AchievementData& achievementData();
    Zorv_MissionData& missionData();
    Zorv_GameStatisticData& gameStatisticData();
    Zorv_PettodexData& pettodexData();
    Zorv_PetData& petData();
    Zorv_EnergyData& energyData();
    Zorv_DailyRewardData& dailyReward();
    Zorv_UserData& userData();
    Zorv_VideoAdData& videoAdData();

    // Reconciles every record of the current profile with the configuration and today's date.
    void CheckWhenLogin();
    // Grants gold, diamonds, energy or experience; other items grant nothing.
    void AddItem(Zorv_IItemInfo::NameOfItem itemName, int quantity);
    // Raises the player's level as often as the experience allows, granting each level's rewards.
    void AddExp(float expToAdd);
    // The player's own line-up, with the high score.
    WSLeaderboardItem GenerateLeaderboardItem();
    // True until the player has a name, which the first use of userData() gives.
    bool isNewUser() const;

private:
    friend class ProfileCheck;

    std::shared_ptr<Zorv_ShipData> _shipData;
    std::shared_ptr<BoostData> _boostData;
    std::shared_ptr<Zorv_ConsumableItemData> _consumableItemData;
    std::shared_ptr<Zorv_GameFunctionData> _gameFunctionData;
    std::shared_ptr<Zorv_AchievementData> _achievementData;
    std::shared_ptr<Zorv_MissionData> _missionData;
    std::shared_ptr<Zorv_GameStatisticData> _gameStatisticData;
    std::shared_ptr<Zorv_PettodexData> _pettodexData;
    std::shared_ptr<Zorv_PetData> _petData;
    std::shared_ptr<Zorv_EnergyData> _energyData;
    std::shared_ptr<Zorv_DailyRewardData> _dailyReward;
    std::shared_ptr<Zorv_UserData> _userData;
    std::shared_ptr<Zorv_VideoAdData> _videoAdData;

    BOOST_DESCRIBE_CLASS(DataManager, (),
                         (sensitive, lastSaveTime, isPayingUser, mineral, diamond, androidLocalNotificationIds,
                          lastCountGamePlayedForRating, tutorialStage, needShowEvolveTutorial, didUpLeague,
                          currentLeague, lastReceivedDailyRewardDate, lastLeagueRank, highScore, didStartIntertitial,
                          gameCountForIntertitial, lastIntertitialShowedTime, needShowGamePlayTutorial,
                          needLoadGamePlayTypeFromRemoteConfig, gamePlayType, cachedBestTeam, weeklyLeaderboardEndDate,
                          leaderboardRewardVersion, grantedTransactionIds),
                         (),
                         (_shipData, _boostData, _consumableItemData, _gameFunctionData, _achievementData, _missionData,
                          _gameStatisticData, _pettodexData, _petData, _energyData, _dailyReward, _userData,
                          _videoAdData))
};

// The current profile. Throws while there is none; code that can run that early asks DataManager::Instance().
DataManager& Profile();
