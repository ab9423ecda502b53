// Ties the profile to the account that the player has signed in with. Names and pictures of the social network arrive
// later, and are stored whichever scene is showing by then.
#pragma once

#include "core/Constant.h"

struct PlayerAccounts {
    // Stores the login type, and takes the account's id, name and picture. A guest only draws a new name.
    static void Adopt(LoginType provider);
    // Signs in to the stored provider again where that needs no prompt.
    static void Reconnect(bool refreshPicture);
    // As analytics name it.
    static const char* SignUpMethod(LoginType provider);
};
