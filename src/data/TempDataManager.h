// What the menus hand to a battle that is never saved.
#pragma once

#include <vector>

#include "data/records/WSLeaderboardItem.h"

struct TempDataManager {
    // Created on first use.
    static TempDataManager* Instance();
    static void LoadAllData();
    static void DestroyInstance();

    // The players that the next battle can overtake. The league panel fills it and the pass-player marker shows them.
    std::vector<WSLeaderboardItem> listPlayerNeedToPass;
};
