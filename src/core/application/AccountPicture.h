// The picture of the account that the player has signed in with.
#pragma once

#include <string>

#include "engine/core/Event.h"

struct AccountPicture {
    // Makes it the profile's. An empty address, as after a failed request, keeps the old one.
    static void Store(const std::string& address);

    // The player is logged in to the social network, whose picture SocialPicture then asks for.
    static inline Event<> onSocialPictureDue;
};
