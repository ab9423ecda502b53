// Beside an image: shows a player's picture from its address, and the default until it has arrived or if none does.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class PilotPicture : public Component {
    COMPONENT(PilotPicture, Component)

public:
    // A picture that is still on its way for an earlier address is no longer shown.
    void Show(const std::string& address);

private:
    void OnPicture(Sprite picture);

    Sprite defaultAvatar;
    std::string shownAddress;
};
