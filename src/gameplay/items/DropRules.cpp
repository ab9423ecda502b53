/*
 * Does the arithmetic and the random draws behind a drop. The functions keep no state between
 * calls. PickCount and ItemAtWeight get their roll from the caller, while LaunchVelocity draws its
 * own numbers. ItemAtWeight needs a roll between 0 and the TotalWeight of the same table.
 */
#include "gameplay/items/DropRules.h"

#include "data/Arithmetic.h"
#include "engine/core/Random.h"
#include "gameplay/items/ItemControler.h"

namespace {

struct Launch {
    float sideways;
    float minUp, maxUp;
    int minForward, maxForward;  // The upper bound is excluded.
};

constexpr int kLargeDrop = 6;
constexpr Launch kSmallGoldLaunch{2, 6, 10, 3, 6};
constexpr Launch kLargeGoldLaunch{5, 10, 15, 3, 6};
constexpr Launch kSmallLaunch{5, 6, 10, 3, 6};
constexpr Launch kLargeLaunch{5, 10, 15, 10, 20};

Vec3 Draw(const Launch& launch) {
    return {Random::Range(-launch.sideways, launch.sideways), Random::Range(launch.minUp, launch.maxUp),
            Random::Range(launch.minForward, launch.maxForward)};
}

}  // namespace

// With a count of 3 and a multiplier of 1.5 the total is 4.5: a roll of 0.2 gives 5 picks, a roll
// of 0.7 gives 4.
int DropRules::PickCount(int count, float multiplier, float roll) {
    const float total = static_cast<float>(count) * multiplier;
    const float whole = std::floor(total);
    return ClampToInt(roll < total - whole ? whole + 1 : whole);
}

void DropRules::RequireUnweightedDiamonds(const std::vector<ItemTypeDrop>& table) {
    for (const ItemTypeDrop& row : table) {
        const auto* item = row.item.Get<ItemControler>();
        if (item && item->id == ItemID::itemDiamond && row.tyLeXuatHien != 0) {
            throw std::invalid_argument("the diamonds' row of a drop table must have the weight 0");
        }
    }
}

float DropRules::TotalWeight(const std::vector<ItemTypeDrop>& table) {
    float total = 0;
    for (const ItemTypeDrop& row : table) total += row.tyLeXuatHien;
    return total;
}

Template DropRules::ItemAtWeight(const std::vector<ItemTypeDrop>& table, float roll) {
    for (const ItemTypeDrop& row : table) {
        if (roll < row.tyLeXuatHien) return row.item;
        // Passing a row takes its weight off the roll. With weights of 80 and 20, a roll of 85
        // becomes 5 and lands on the second row. A row of weight 0 is never chosen by a roll of 0
        // or more.
        roll -= row.tyLeXuatHien;
    }
    return {};
}

Vec3 DropRules::LaunchVelocity(int launchLevel, bool isGoldMove) {
    const bool isLarge = launchLevel >= kLargeDrop;
    if (isGoldMove) return Draw(isLarge ? kLargeGoldLaunch : kSmallGoldLaunch);
    if (launchLevel <= 1) return Vec3{0};
    return Draw(isLarge ? kLargeLaunch : kSmallLaunch);
}
