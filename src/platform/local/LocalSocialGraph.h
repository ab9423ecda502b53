// The people and requests of the simulated social network, from Data/LocalFriends. Every account has the same friends
// and starts with the same requests; those that it has deleted are listed in "requests.json".
#pragma once

#include <string>
#include <vector>

#include "platform/SocialNetwork.h"

struct LocalSocialGraph {
    struct Friend {
        std::string id, name, avatar;
    };

    static std::vector<Friend> Friends();
    static SocialResult Answer(const PlayerAccount& player, SocialNetwork::Method method, std::string_view query);
};
