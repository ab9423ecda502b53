// The rules by which the item manager sizes a drop, picks its rows and throws each item.
#pragma once

#include <vector>

#include "gameplay/items/ItemTypeDrop.h"

struct DropRules {
    // The count times the multiplier. Its fraction is the chance of one more pick; `roll` is from 0 to 1.
    static int PickCount(int count, float multiplier, float roll);

    static float TotalWeight(const std::vector<ItemTypeDrop>& table);
    // The item of the first row whose running weight exceeds `roll`; empty if none does.
    static Template ItemAtWeight(const std::vector<ItemTypeDrop>& table, float roll);

    // The item manager adds diamonds by a rate and a cap of its own; a weighted row would add more. Throws otherwise.
    static void RequireUnweightedDiamonds(const std::vector<ItemTypeDrop>& table);

    // Draws the start velocity for an item of a drop of `launchLevel` picks.
    static Vec3 LaunchVelocity(int launchLevel, bool isGoldMove);
};
