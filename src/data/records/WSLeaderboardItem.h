// One player's line-up: a row of a leaderboard, what is sent with a score, and the profile's pending best team.
#pragma once

#include "data/config/GlobalPrizeInfo.h"
#include "data/config/Zorv_IPetInfo.h"
#include "data/config/Zorv_IShipInfo.h"
#include "data/save/NullableText.h"

struct WSLeaderboardItem {
    NullableText userId;
    NullableText fullName;
    NullableText avatarUrl;
    Zorv_IShipInfo::Type shipType = Zorv_IShipInfo::Type::Ship00;
    int bulletLevel = 0;
    Zorv_IPetInfo::NameOfPet leftDroneType = Zorv_IPetInfo::NameOfPet::unknown;
    int leftDroneLevel = 0;
    Zorv_IPetInfo::NameOfPet rightDroneType = Zorv_IPetInfo::NameOfPet::unknown;
    int rightDroneLevel = 0;
    int rank = 0;
    GlobalPrize prize = GlobalPrize::None;
    int score = 0;
    bool me = false;
};
BOOST_DESCRIBE_STRUCT(WSLeaderboardItem, (),
                      (userId, fullName, avatarUrl, shipType, bulletLevel, leftDroneType, leftDroneLevel,
                       rightDroneType, rightDroneLevel, rank, prize, score, me))
