// What the score service answers. Each field's name is its key in the answer's "data".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/WSLeaderboardItem.h"

struct WSError {
    int code = 0;
    std::string message{};  // Empty for an error that the service reports.
};

struct WSBaseDataResponse {
    bool isLoadedFromCache = false;  // Never sent, and false for as long as the HTTP client keeps no cache.
    std::string serverTime;          // UTC, for Calendar::Parse.
    int timeZone = 0;
    bool hasNewVersion = false;
};
BOOST_DESCRIBE_STRUCT(WSBaseDataResponse, (), (serverTime, timeZone, hasNewVersion))

// A row of a board as it is sent.
struct WSOfflineLeaderboardItem {
    // The line-up with this row's rank, prize, score and `me`. Nothing when `team` cannot be read.
    std::optional<WSLeaderboardItem> ToLeaderboardItem() const;

    int rank = 0;
    GlobalPrize prize = GlobalPrize::None;
    int score = 0;
    bool me = false;
    std::string team;  // A WSLeaderboardItem as JSON, just as its player submitted it.
};
BOOST_DESCRIBE_STRUCT(WSOfflineLeaderboardItem, (), (rank, prize, score, me, team))

struct WSLeaderBoardResponse : WSBaseDataResponse {
    std::vector<WSOfflineLeaderboardItem> boards;

    std::vector<WSLeaderboardItem> leaderboards;  // Never sent: the league panel builds it.
};
BOOST_DESCRIBE_STRUCT(WSLeaderBoardResponse, (WSBaseDataResponse), (boards))

struct WSLastWeekResultResponse : WSBaseDataResponse {
    int version = 0;
    std::optional<std::vector<WSOfflineLeaderboardItem>> top3Offline;  // Only when there is a newer result.
    std::optional<WSOfflineLeaderboardItem> meOffline;

    // Never sent: the league panel builds them.
    std::vector<WSLeaderboardItem> top3;
    WSLeaderboardItem me;
};
BOOST_DESCRIBE_STRUCT(WSLastWeekResultResponse, (WSBaseDataResponse), (version, top3Offline, meOffline))
