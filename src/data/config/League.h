// One rung of the ladder: its look in the menus, its rewards, and the battles played in it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/config/Zorv_RewardDetail.h"

struct GamePlayMode_StoryMode_Info;

// Which of a league's story maps a player gets; set once for each profile from the remote configuration.
BOOST_DEFINE_ENUM_CLASS(GamePlayType, Default, Type1, Type2)

struct League {
    enum class LeagueType {
        Beginners,
        Apprentices,
        Hunters,
        Warriors,
        Knights,
        Paladins,
        Elites,
        Heroes,
        Generals,
        Legends
    };
    BOOST_DESCRIBE_NESTED_ENUM(LeagueType, Beginners, Apprentices, Hunters, Warriors, Knights, Paladins, Elites, Heroes,
                               Generals, Legends)

    // A reward as the prize list shows it.
    struct Prize {
        enum class PrizeType { Mineral, Diamond };

        explicit Prize(const Zorv_RewardDetail& reward)
            : prizeValue(reward.quantity), typePrize(static_cast<PrizeType>(reward.nameOfItemReward)) {}

        int prizeValue;
        PrizeType typePrize;
    };

    struct RankBand {
        int first;
        int last;
    };
    static constexpr std::array<RankBand, 6> listPositions{{{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 30}, {31, 100}}};

    LeagueType typeLeague = LeagueType::Beginners;
    std::string leagueName;
    Sprite leagueIcon;
    std::string bossName;
    Sprite bossIcon;
    Sprite spritePlanet;
    std::vector<Zorv_RewardDetail> dailyRewards;
    std::vector<Zorv_RewardDetail> clearRewards;  // Granted on promotion out of this league.
    std::shared_ptr<GamePlayMode_StoryMode_Info> mapInfoDefault;
    std::shared_ptr<GamePlayMode_StoryMode_Info> mapInfoType1;
    std::shared_ptr<GamePlayMode_StoryMode_Info> mapInfoType2;

    const std::shared_ptr<GamePlayMode_StoryMode_Info>& GetMapInfo(GamePlayType type) const {
        if (type == GamePlayType::Default) return mapInfoDefault;
        return type == GamePlayType::Type1 ? mapInfoType1 : mapInfoType2;
    }

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(League, (),
                      (typeLeague, leagueName, leagueIcon, bossName, bossIcon, spritePlanet, dailyRewards, clearRewards,
                       mapInfoDefault, mapInfoType1, mapInfoType2))

struct DataLeagueList {
    std::vector<League> list;  // In the order of LeagueType.
};
BOOST_DESCRIBE_STRUCT(DataLeagueList, (), (list))
