// Loads the files of Resources/Scenes. A load destroys every object that is not kept across scenes.
#pragma once

#include <string>

#include "engine/core/Event.h"

class Scenes {
public:
    // Loads at the start of the next frame, so `Load(name); co_await NextFrame();` goes on in the new scene.
    static void Load(std::string name);
    // For start-up and tests, outside a frame. Throws DataError and then leaves the current scene as it is.
    static void LoadNow(const std::string& name);

    static bool IsLoading();
    static const std::string& ActiveName();

    // Raised once a scene's objects have woken.
    static Event<>& Loaded();

private:
    friend class World;

    static void LoadRequested();
    static void Forget();
};
