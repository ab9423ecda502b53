// The one rule behind every upgrade of a ship or a pet.
#pragma once

#include "engine/core/Log.h"

// Raises the level by one. At the top it refuses, with an error: the screens ask first.
inline bool RaiseLevel(int& level, bool isAtTop) {
    if (isAtTop) {
        Log::Error("Max lv rồi mà còn up cái gì!");
        return false;
    }
    ++level;
    return true;
}
