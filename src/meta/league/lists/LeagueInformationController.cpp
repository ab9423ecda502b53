/*
 * Lists the leagues in the reverse of their config order and marks each as completed, current or
 * locked by comparing it with the profile's current league. `Refresh` fills `items`, and the
 * scroll calculation counts them, so it has to run before any scrolling. Both rely on the same
 * reversed order and must change together.
 */
#include "meta/league/lists/LeagueInformationController.h"

#include <ranges>
#include "core/lists/FillCells.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "meta/league/LeagueStatus.h"
#include "meta/league/lists/ListScrolling.h"

REGISTER_COMPONENT(LeagueInformationItemController,
                   FIELDS(textLeague, textBossPoint, imgLeague, imgBoss, panelBossPoint, iconStar, completed,
                          notUnlocked, highlight));
REGISTER_COMPONENT(LeagueInformationController, FIELDS(scrollRect, scrollContent, itemPrefab), ACTIONS(OnClickExit));

void LeagueInformationItemController::SetData(const League& league) {
    // The enum counts from 0 and the label from 1.
    textLeague->text = fmt::format("{}. {}", static_cast<int>(league.typeLeague) + 1, league.leagueName);
    imgLeague->sprite = league.leagueIcon;
    imgBoss->sprite = league.bossIcon;

    const bool hasGate = league.typeLeague != League::LeagueType::Legends;
    const auto gate = LeagueStatus::BossGate(league);
    iconStar->SetActive(hasGate);
    // `Legends` shows no star, and its points text is left alone. The text also stays as it was
    // when `BossGate` gives no value.
    if (hasGate && gate) textBossPoint->text = std::to_string(*gate);

    // Less than zero is a league already passed, zero the player's own, and more than zero one
    // still ahead. The boss picture shows for the first two, and the points panel for the player's
    // own alone.
    const auto progress = league.typeLeague <=> Profile().currentLeague;
    completed->SetActive(progress < 0);
    imgBoss->SetActive(progress <= 0);
    panelBossPoint->SetActive(progress == 0);
    highlight->SetActive(progress == 0);
    notUnlocked->SetActive(progress > 0);
}

void LeagueInformationController::PanelWillAppear() {
    Base::PanelWillAppear();
    Refresh();
    // 0 is the bottom, where the lowest league stands. The glide starts from the present position,
    // so this is what makes it run upwards.
    scrollRect->SetNormalizedPosition(0);
}

void LeagueInformationController::PanelDidAppear() {
    Base::PanelDidAppear();
    ListScrolling::GlideTo(*scrollRect, CalculateScrollPosition(0));
}

void LeagueInformationController::Refresh() {
    FillCells(items, itemPrefab, scrollContent, GameInfo().leagueInfo.list | std::views::reverse,
              &LeagueInformationItemController::SetData);
}

void LeagueInformationController::ScrollToPlayer(int indexOffset) {
    scrollRect->SetNormalizedPosition(CalculateScrollPosition(indexOffset));
}

float LeagueInformationController::CalculateScrollPosition(int indexOffset) const {
    const int count = std::ssize(items);
    // Turns a league into its row in the reversed list: with 5 leagues, league 1 is at row 5 - 1 -
    // 1 = 3. This holds only while the enum values match the places in the config list. An offset
    // of 1 then gives row 4, one further down.
    const int playerRow = count - 1 - static_cast<int>(Profile().currentLeague);
    return ListScrolling::Of(*scrollRect, count).Centring(playerRow + indexOffset);
}
