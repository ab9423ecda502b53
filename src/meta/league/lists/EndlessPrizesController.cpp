/*
 * Shows the prize tiers of the game's config as list rows and marks the one whose prize equals
 * `currentPrize`. The scroll optimizer drives the filling: it gets the number of tiers, then hands
 * back a row object and an index, and the row is filled from the tier at that index. The list is
 * started while the panel is about to appear, and the glide to the player's tier follows once it
 * has appeared. `EndlessPrizeItemController` keeps no tier, so the result popup can use it for a
 * single prize too.
 */
#include "meta/league/lists/EndlessPrizesController.h"

#include <algorithm>

#include "core/lists/FillCells.h"
#include "core/lists/ScrollViewOptimizer.h"
#include "core/widgets/RewardCellController.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "meta/league/board/LeaderboardItemController.h"
#include "meta/league/lists/ListScrolling.h"

REGISTER_COMPONENT(EndlessPrizeItemController, FIELDS(panelNoreward, panelMain, highlight, imgBackground, imgPrize,
                                                      txtTop, txtScore, rewardCellContainer, rewardCellPrefab));
REGISTER_COMPONENT(EndlessPrizesController, FIELDS(scrollOptimizer), ACTIONS(OnClickExit));

namespace {

const std::vector<GlobalPrizeInfo>& Tiers() { return GameInfo().endlessPrizeInfo.prizeInfos; }

// Empty for a tier that any rank earns.
std::string RankCondition(const GlobalPrizeInfo& tier) {
    // The absolute rank wins when a tier has both. A percentage is stored as a fraction, and
    // `{:g}` drops trailing zeros: 0.025 gives "Top: 2.5%" and 0.05 gives "Top: 5%".
    if (tier.absoluteRank > 0) return fmt::format("Top: {}", tier.absoluteRank);
    return tier.percentageRank > 0 ? fmt::format("Top: {:g}%", tier.percentageRank * 100) : "";
}

}  // namespace

void EndlessPrizeItemController::SetData(const GlobalPrizeInfo* info, bool isMe) {
    panelNoreward->SetActive(!info);
    panelMain->SetActive(info);
    // The lines below read through `info`, so the null case has to end here.
    if (!info) return;

    imgPrize->sprite = info->icon;
    txtTop->text = RankCondition(*info);
    // Set both ways, so that a row filled again with another tier gets its label back.
    txtTop->SetActive(!txtTop->text.empty());
    txtScore->text = fmt::format("Score: {}", info->minimumScore);
    FillCells(rewardCells, rewardCellPrefab, rewardCellContainer, info->rewards, &RewardCellController::SetData);
    imgBackground->color =
        isMe ? LeaderboardItemController::playerBackgroundColor : LeaderboardItemController::otherPlayerBackgroundColor;
    highlight->SetActive(isMe);
}

void EndlessPrizesController::PanelWillAppear() {
    Base::PanelWillAppear();
    // Subscribed before `BeginUpdate`, so that a row reported during that call is already filled.
    scrollOptimizer->onChange.Add({this, &Self::OnItemChange});
    scrollOptimizer->BeginUpdate(std::ssize(Tiers()));
}

void EndlessPrizesController::PanelDidAppear() {
    Base::PanelDidAppear();
    ListScrolling::GlideTo(scrollOptimizer->ScrollRect(), CalculatePlayerPosition());
}

void EndlessPrizesController::OnItemChange(SceneObject& row, int index) {
    const GlobalPrizeInfo& tier = Tiers().at(index);
    row.Require<EndlessPrizeItemController>().SetData(&tier, tier.prize == currentPrize);
}

float EndlessPrizesController::CalculatePlayerPosition() const {
    // A prize that matches no tier falls back to row 0, the top of the list.
    const auto tier = std::ranges::find(Tiers(), currentPrize, &GlobalPrizeInfo::prize);
    const int row = tier == Tiers().end() ? 0 : static_cast<int>(tier - Tiers().begin());
    // With 10 tiers, 4 rows in view and the player's at row 6, the top row becomes 6 + 2 - 4 = 4
    // of 6 hidden ones, so the position is 1 - 4/6, about 0.33.
    return ListScrolling::Of(scrollOptimizer->ScrollRect(), std::ssize(Tiers())).NearBottom(row);
}
