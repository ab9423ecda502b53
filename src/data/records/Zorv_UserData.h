// The player's identity and level.
#pragma once

#include <string>
#include <vector>

#include "data/config/Info_Player.h"
#include "data/save/NullableText.h"

struct Zorv_UserData {
    // Identifies a player who has linked no account. The application sets it at start-up.
    static inline std::string deviceId;

    NullableText socialId;  // The linked account, which also names the cloud backup.
    NullableText myName;
    NullableText avatarUrl;
    int changeNameCount = 0;
    int level = 1;
    float exp = 0;  // Within the level.

    // Gives a guest's name.
    void InitData();

    std::string userId() const { return socialId.empty() ? deviceId : std::string(socialId); }
    const Info_Player& infoPlayer() const;
    float maxExp() const;
    int maxLevel() const;
    // What completing the current level grants.
    std::vector<Zorv_RewardDetail> levelUpRewards() const;
};
BOOST_DESCRIBE_STRUCT(Zorv_UserData, (), (socialId, myName, avatarUrl, changeNameCount, level, exp))
