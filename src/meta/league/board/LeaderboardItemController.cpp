/*
 * Fills a row of the board from one player's entry: SetData keeps a copy, and DoRefresh writes
 * every view again, so that nothing of the row's previous player remains.
 */
#include "meta/league/board/LeaderboardItemController.h"

#include "data/DataManager.h"
#include "data/records/Zorv_UserData.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "meta/league/board/LineUpView.h"
#include "services/pictures/PilotPicture.h"

REGISTER_COMPONENT(LeaderboardItemController,
                   FIELDS(avatar, lineUp, textName, textScore, panelBackground, medal, highlight, medals));

void LeaderboardItemController::SetData(const WSLeaderboardItem& shown) {
    player = shown;
    DoRefresh();
}

void LeaderboardItemController::DoRefresh() {
    const Zorv_UserData& user = Profile().userData();
    // The player's own name and picture come from the profile, not from the board's entry.
    const std::string name = player.me ? user.myName + " (you)" : std::string(player.fullName);
    textName->text = fmt::format("{}. {}", player.rank, name);
    textName->color = player.me ? playerColor : otherPlayerColor;
    panelBackground->color = player.me ? playerBackgroundColor : otherPlayerBackgroundColor;
    highlight->SetActive(player.me);
    textScore->text = std::to_string(player.score);
    // Rank 1 takes medals[0], and ranks past the list get an empty sprite. Ranks must start at 1,
    // since at() would throw for 0.
    medal->sprite = player.rank <= std::ssize(medals) ? medals.at(player.rank - 1) : Sprite{};
    avatar->Show(player.me ? user.avatarUrl : player.avatarUrl);
    lineUp->Show(player);
}
