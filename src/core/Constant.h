// Names, captions and limits that many parts of the game share, and the week as the leaderboard counts it.
#pragma once

#include <array>
#include <string>

#include "engine/core/Calendar.h"

// Stored under Constant::kLoginType.
enum class LoginType { Guest = 0, Facebook = 1, GooglePlay = 2, GameCenter = 3 };

struct Constant {
    // Preference keys.
    static constexpr const char* kLogedIn = "LogedIn";
    static constexpr const char* kLoginType = "LoginType";

    static constexpr const char* kOk = "OK";
    static constexpr const char* kYes = "Yes";
    static constexpr const char* kNo = "No";
    static constexpr const char* kCancel = "Cancel";
    static constexpr const char* kTryAgain = "Again";
    static constexpr const char* kQuit = "Quit";
    static constexpr const char* kUpdate = "Update";
    static constexpr const char* kError = "Error";
    static constexpr const char* kCantConnectToServer = "Cannot connect to server";
    static constexpr const char* kHasNewVersion = "There is new version available. Please update your game to continue";
    static constexpr const char* kUpgradeAmmo = "Upgrade Ammo";
    static constexpr const char* kUpgradeAmmoDesctiption = "Improve firepower";

    static constexpr const char* kSceneLogin = "Login";
    static constexpr const char* kSceneHome = "Home";
    static constexpr const char* kSceneGamePlay = "GamePlay";
    static constexpr const char* kSceneLoading = "Loading";

    // The roles of shapes that contacts, targeting and pick-ups tell apart. An object in data has one of these or none.
    static constexpr const char* tagEnemy = "Enemy";
    static constexpr const char* tagPlayer = "Player";
    static constexpr const char* tagMeteor = "Meteor";
    static constexpr const char* tagCrate = "Crate";
    static constexpr const char* tagItem = "Item";
    static constexpr const char* tagBulletOfPlayer = "BulletOfPlayer";
    static constexpr const char* tagBulletOfPet = "BulletOfPet";
    static constexpr const char* tagBulletOfEnemy = "BulletOfEnemy";
    static constexpr const char* tagMissile = "Missile";
    static constexpr const char* tagExplosion = "Explosion";
    static constexpr const char* tagSpeedUpAura = "SpeedUpAura";
    static constexpr const char* tagMagnetAura = "MagnetAura";
    static constexpr const char* tagWallBottom = "WallBottom";
    // For the layout check: a badge's texts are its own, and a pointer lies over what it points at on purpose.
    static constexpr const char* tagBadge = "Badge";
    static constexpr const char* tagPointer = "Pointer";
    static constexpr std::array kTags{tagEnemy,          tagPlayer,      tagMeteor,        tagCrate,   tagItem,
                                      tagBulletOfPlayer, tagBulletOfPet, tagBulletOfEnemy, tagMissile, tagExplosion,
                                      tagSpeedUpAura,    tagMagnetAura,  tagWallBottom,    tagBadge,   tagPointer};

    static constexpr const char* poolNameExplosion = "Explosions";
    static constexpr const char* poolNameBoss = "Bosses";
    static constexpr const char* poolNameMeteor = "Meteors";
    static constexpr const char* poolNameMiniBoss = "MiniBoss";
    static constexpr const char* poolNameMonster = "Monsters";
    static constexpr const char* poolNameBullets = "Bullets";
    static constexpr const char* poolNameEffects = "Effects";
    static constexpr const char* poolNameItem = "Items";
    static constexpr const char* poolNameGun = "Guns";
    static constexpr const char* poolNameWaves = "Waves";
    static constexpr const char* poolNameWavesOfMeteor = "WavesOfMeteor";

    static constexpr int maxSlotPet = 2;
    static constexpr int LOOP_FOREVER = -1;              // As an item launcher's throw count.
    static constexpr int MAX_BOSS_SPEED_UP_LEVEL = 200;  // Beyond this attack level a boss's bullets get no faster.

    // From the build settings.
    static const std::string& kApplinkUrl();
    static const std::string& kItuneId();
    static const std::string& kWPAppId();
    static const std::string& kFBID();
    static const std::string& kFBEnergyId();

    // Weeks run from Monday to Sunday. Both keep the time of day.
    static DateTime GetFirstDayOfWeek(DateTime date);
    static DateTime GetNextMonday(DateTime date);
};
