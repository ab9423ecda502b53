// A plain score counter for a scene. Battles keep theirs in CollectionInfo.
#pragma once

#include "core/Singleton.h"
#include "engine/scene/Component.h"

class ScoreManager : public Component, public Singleton<ScoreManager> {
    COMPONENT(ScoreManager, Component)

public:
    int GetCurrentScore() const { return score; }
    void AddScore(int amount);
    void SetScore(int value) { score = value; }

    void OnWake() override { RegisterInstance(); }
    void OnStart() override { score = 0; }

private:
    int score = 0;
};
