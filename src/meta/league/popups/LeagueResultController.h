// Last week's result of the top league: the best three, the player's place and the prize. Closing it in any way claims
// the prize. It is shown once, and then destroys itself.
#pragma once

#include <vector>

#include "core/popups/AnimatedPopup.h"
#include "data/records/WSLeaderboardItem.h"

class EndlessPrizeItemController;
class PilotPicture;
class Text;

// A player's rank, name, score and picture.
class LeagueResultItemController : public Component {
    COMPONENT(LeagueResultItemController, Component)
public:
    virtual void SetData(const WSLeaderboardItem& player);

protected:
    Handle<Text> textRank, textName, textScore;
    Handle<PilotPicture> imageAvatar;
};

class LeagueResultController : public AnimatedPopup {
    COMPONENT(LeagueResultController, AnimatedPopup)
public:
    // `onClaim` is called at most once. The handle ends when the popup has hidden.
    RoutineHandle DoShow(const std::vector<WSLeaderboardItem>& listTop, const WSLeaderboardItem& me, Callback<> onClaim,
                         GlobalPrize prize);
    void OnClickButtonClaim();

private:
    void OnBackKey() override { OnClickButtonClaim(); }
    void OnClosed() override;

    std::vector<Handle<LeagueResultItemController>> listItemsTop;
    Handle<LeagueResultItemController> itemMe;
    Handle<EndlessPrizeItemController> prizeItem;

    Callback<> claim;
};
