// Sharing that writes the picture into the folder "shared" and its caption to "shared.log", and tells the player where
// to find it. Fails as "sharing".
#pragma once

#include "platform/Sharing.h"

class LocalSharing : public Sharing {
public:
    static constexpr const char* kFolder = "shared";

    void SharePicture(const std::string& caption, const std::string& png) override;
};
