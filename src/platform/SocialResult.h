// The social network's answer to a query, or the outcome of one of its dialogs.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"

struct SocialResult {
    std::optional<std::string> error{};
    std::string text{};  // JSON.
    Sprite picture{};    // In place of a text, for a query that asks for one.
    bool cancelled = false;
};
