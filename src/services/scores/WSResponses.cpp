/*
 * Rebuilds a line-up from the JSON text in `team`, then overwrites rank, prize, score and `me`
 * with the row's own values, so those win over whatever the submitted text says.
 */
#include "services/scores/WSResponses.h"

#include "data/save/JsonFieldOnlyMapper.h"

std::optional<WSLeaderboardItem> WSOfflineLeaderboardItem::ToLeaderboardItem() const {
    try {
        auto item = JsonFieldOnlyMapper::ToObject<WSLeaderboardItem>(team);
        item.rank = rank;
        item.prize = prize;
        item.score = score;
        item.me = me;
        return item;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}
