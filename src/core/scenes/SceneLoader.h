// Changes scenes behind the loading screen, fading the sound out and in. Every change after start-up goes through
// LoadLevel; one that is asked for during another waits its turn.
#pragma once

#include <string>

#include "core/Singleton.h"

class SceneLoaderController;

class SceneLoader : public Component, private Singleton<SceneLoader> {
    COMPONENT(SceneLoader, Component)

public:
    // Every change is animated.
    static RoutineHandle LoadLevel(std::string name, bool isAnimated = true);

    // Both are made on first use.
    static SceneLoader& Instance();
    static SceneLoaderController& Controller();
    static bool IsCreated();

    void OnDestroy() override;

    // From the start of a change until the loading screen has gone.
    static inline bool isLoading = false;

private:
    friend class Singleton<SceneLoader>;

    Routine RoutineLoadNormal(std::string name);

    Handle<SceneLoaderController> controller;
};
