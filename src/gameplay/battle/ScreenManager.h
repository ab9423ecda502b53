// Switches the battle's HUD on and off, and settles a finished battle into the profile: pets' levels, high score,
// promotion or score submission, missions. The battle manager's end routine calls EndGame.
#pragma once

#include <cstdint>
#include <string>

#include "gameplay/battle/GamePlayManager.h"

class ScreenManager : public Component, private Singleton<ScreenManager> {
    COMPONENT(ScreenManager, Component)

public:
    static ScreenManager* GetInstance() { return Instance(); }

    void ShowWhenTutorial() { SetHudShown(false); }
    void ShowAfterTutorialFinish() { SetHudShown(true); }
    void HideResultInfo() { SetHudShown(true); }

    // Only `lose` settles, and story battles pass it for every outcome; the real one is read from the battle manager.
    void EndGame(GamePlayManager::StatusEndGame status);

    static std::string AnalyticStringForScore(std::int64_t score);
    static void CollectMissionStatistic(const CollectionInfo& collection);

    void OnWake() override { RegisterInstance(); }

private:
    friend class Singleton<ScreenManager>;

    void SetHudShown(bool shown);

    Handle<SceneObject> collectInfo;
    Handle<SceneObject> btn_Pause;
};
