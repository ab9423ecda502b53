// A guest's access token, kept in the preferences. No service asks for one yet; Dev/League tries it out.
#pragma once

#include <string>

#include "engine/storage/Preferences.h"

struct GuestManager {
    static constexpr const char* kTokenKey = "AccessTokenPlayAsGuest";

    static std::string AccessToken() { return Preferences::GetString(kTokenKey, "guest"); }
    static void SetAccessToken(const std::string& token) { Preferences::SetString(kTokenKey, token); }
};
