// Every record of the profile, for the few sources that read, write or check all of it.
#pragma once

#include "data/records/BoostData.h"
#include "data/records/WSLeaderboardItem.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_ConsumableItemData.h"
#include "data/records/Zorv_DailyRewardData.h"
#include "data/records/Zorv_EnergyData.h"
#include "data/records/Zorv_GameFunctionData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_PetData.h"
#include "data/records/Zorv_PettodexData.h"
#include "data/records/Zorv_ShipData.h"
#include "data/records/Zorv_UserData.h"
#include "data/records/Zorv_VideoAdData.h"
