// Hands a picture and a caption to another app. The game never hears what became of them.
#pragma once

#include <string>

class Sharing {
public:
    virtual ~Sharing() = default;

    virtual void SharePicture(const std::string& caption, const std::string& png) = 0;
};
