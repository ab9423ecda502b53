// A row of the league's board. The list recycles it for whichever player scrolls into view.
#pragma once

#include <vector>

#include "data/records/WSLeaderboardItem.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Image;
class LineUpView;
class PilotPicture;
class Text;

class LeaderboardItemController : public Component {
    COMPONENT(LeaderboardItemController, Component)
public:
    static constexpr Color playerColor{30 / 255.f, 150 / 255.f, 80 / 255.f};
    static constexpr Color playerBackgroundColor{237 / 255.f, 1, 213 / 255.f};
    static constexpr Color otherPlayerColor{25 / 255.f, 90 / 255.f, 90 / 255.f};
    static constexpr Color otherPlayerBackgroundColor{1, 1, 1, 100 / 255.f};

    void SetData(const WSLeaderboardItem& shown);
    void DoRefresh();

private:
    Handle<PilotPicture> avatar;
    Handle<LineUpView> lineUp;
    Handle<Text> textName, textScore;
    Handle<Image> panelBackground, medal;
    Handle<SceneObject> highlight;  // Around the player's own row.
    std::vector<Sprite> medals;     // For the first ranks.

    WSLeaderboardItem player;
};
