// What the league's rows show of a player besides words: the picture, and the ship with its two drones.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
struct WSLeaderboardItem;

// On an image. Shows the default until the picture has arrived, and for good if none does.
class PilotPicture : public Component {
    COMPONENT(PilotPicture, Component)
public:
    void Show(const std::string& address);

private:
    void OnPicture(Sprite picture);

    Sprite defaultAvatar;

    std::string shownAddress;
};

// A ship or drone that this version of the game does not know is left blank.
class LineUpView : public Component {
    COMPONENT(LineUpView, Component)
public:
    void Show(const WSLeaderboardItem& team);

private:
    Handle<Image> ship, leftDrone, rightDrone;
};
