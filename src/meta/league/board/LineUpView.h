// A player's ship and two drones, as small pictures in a row of the board.
#pragma once

#include "engine/scene/Component.h"

class Image;
struct WSLeaderboardItem;

// A ship or drone that this version of the game does not know is left blank.
class LineUpView : public Component {
    COMPONENT(LineUpView, Component)
public:
    void Show(const WSLeaderboardItem& team);

private:
    Handle<Image> ship, leftDrone, rightDrone;
};
