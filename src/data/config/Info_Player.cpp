/*
 * Maps a 1-based level to its table entry: level 1 reads entry 0, while level 0 becomes index -1,
 * which EntryAt turns into null.
 */
#include "data/config/Info_Player.h"

#include "data/Lookup.h"

namespace {

template <class Entry>
const Entry* EntryOfLevel(const std::vector<Entry>& table, int level) {
    const Entry* entry = EntryAt(table, level - 1);
    if (!entry) Log::Error("Player Level bị sai");
    return entry;
}

}  // namespace

float Info_Player::GetMaxExpByLevel(int level) const {
    const float* exp = EntryOfLevel(expPerLevel, level);
    return exp ? *exp : 0;
}

const Info_LevelUpRewards* Info_Player::GetLevelUpRewardsByLevel(int level) const {
    return EntryOfLevel(levelUpRewardPerLevel, level);
}
