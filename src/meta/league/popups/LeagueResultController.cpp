/*
 * Fills the popup with the best players, the player's own row and the prize, and keeps the claim
 * callback until the popup is closed. The claim button and the back key share one path, where the
 * result of `Close` decides whether the callback runs. The popup object is destroyed in
 * `OnClosed`.
 */
#include "meta/league/popups/LeagueResultController.h"

#include "data/config/Zorv_GameInfomation.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "meta/league/lists/EndlessPrizesController.h"
#include "services/pictures/PilotPicture.h"

REGISTER_COMPONENT(LeagueResultItemController, FIELDS(textRank, textName, textScore, imageAvatar));
REGISTER_COMPONENT(LeagueResultController, FIELDS(listItemsTop, itemMe, prizeItem), ACTIONS(OnClickButtonClaim));

void LeagueResultItemController::SetData(const WSLeaderboardItem& player) {
    textRank->text = std::to_string(player.rank);
    textName->text = player.fullName;
    textScore->text = fmt::format("{} Pts", player.score);
    imageAvatar->Show(player.avatarUrl);
}

RoutineHandle LeagueResultController::DoShow(const std::vector<WSLeaderboardItem>& listTop, const WSLeaderboardItem& me,
                                             Callback<> onClaim, GlobalPrize prize) {
    // The slots set the limit: with 3 slots and 2 players the third slot is hidden, and a fourth
    // player would be left out.
    for (size_t slot = 0; slot < listItemsTop.size(); ++slot) {
        listItemsTop[slot]->SetActive(slot < listTop.size());
        if (slot < listTop.size()) listItemsTop[slot]->SetData(listTop[slot]);
    }
    itemMe->SetData(me);
    // The pointer goes on unchecked because `SetData` turns null into the panel for no reward.
    prizeItem->SetData(GameInfo().GetPrizeInfo(prize), true);
    // Stored before `Open`, so that the callback is in place by the time the button can be
    // pressed.
    claim = std::move(onClaim);
    return Open();
}

void LeagueResultController::OnClickButtonClaim() {
    // A press for which `Close` returns false claims nothing, which keeps a repeated press from
    // claiming again.
    if (Close()) claim();
}

void LeagueResultController::OnClosed() { Object().Destroy(); }
