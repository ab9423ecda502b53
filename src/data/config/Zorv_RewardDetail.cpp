/*
 * Grants go to the current profile, while name and icon are looked up in the configuration by
 * item.
 */
#include "data/config/Zorv_RewardDetail.h"

#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"

void Zorv_RewardDetail::RecieveReward() const { Profile().AddItem(nameOfItemReward, quantity); }

const Zorv_IItemInfo* Zorv_RewardDetail::myInfo() const { return GameInfo().GetItemInfo(nameOfItemReward); }
