/*
 * Both gift popups prepare their own heading and then hand a reward list to `GrantAndOpen`, which
 * shows the rewards, pays them out, refreshes the home screen and opens the popup. Nothing here
 * remembers that a gift was given, so the caller decides when one is due.
 */
#include "meta/league/popups/RewardPopups.h"

#include <boost/algorithm/string/case_conv.hpp>

#include "core/audio/AudioManager.h"
#include "core/lists/FillCells.h"
#include "core/widgets/RewardCellController.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "meta/league/LeagueStatus.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(RewardPopup, FIELDS(rewardContainer, rewardPrefab), ACTIONS(OnClickClose));
REGISTER_COMPONENT(DailyRewardController, FIELDS(textName, iconLeague));
REGISTER_COMPONENT(LeaguePromotionController, FIELDS(textReward, iconBoss));

RoutineHandle RewardPopup::GrantAndOpen(const std::vector<Zorv_RewardDetail>& rewards) {
    FillCells(rewardCells, rewardPrefab, rewardContainer, rewards, &RewardCellController::SetData);
    // Paid before the popup opens, so the gift does not depend on how or when it is closed. Each
    // call pays again.
    for (const Zorv_RewardDetail& reward : rewards) reward.RecieveReward();
    // Comes after the payment, so that the home screen shows the new amounts. The home screen must
    // exist at this point.
    HomeScreenController::Instance()->UpdatePlayerInfo();
    return Open();
}

RoutineHandle DailyRewardController::DoShow() {
    const League& league = LeagueStatus::Current();
    textName->text = fmt::format("League {} - {}", static_cast<int>(league.typeLeague) + 1, league.leagueName);
    iconLeague->sprite = league.leagueIcon;
    return GrantAndOpen(league.dailyRewards);
}

RoutineHandle LeaguePromotionController::Show() {
    // The profile must already have moved on to the next league: with the current league at 3, the
    // rewards are those of league 2.
    const League* beaten =
        GameInfo().GetLeague(static_cast<League::LeagueType>(static_cast<int>(Profile().currentLeague) - 1));
    // In the first league the lookup asks for -1. When no league is found, nothing is paid or
    // opened, and the caller gets an empty handle.
    if (!beaten) return {};
    textReward->text = "Rewards for defeating " + boost::to_upper_copy(beaten->bossName);
    iconBoss->sprite = beaten->bossIcon;
    // Played once for the whole list, however many rewards it holds.
    if (!beaten->clearRewards.empty()) AudioManager::PlayGetDiamondSound();  // More in one frame would be dropped.
    return GrantAndOpen(beaten->clearRewards);
}
