// Gives the profile its picture from the social network. In Core/Singletons, it does so after each login there.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class SocialPicture : public Component {
    COMPONENT(SocialPicture, Component)

public:
    // The answer is stored whichever scene is open by then.
    static void Refresh(const std::string& userId = "me");

    void OnWake() override;
};
