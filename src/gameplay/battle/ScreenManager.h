// Switches the battle's HUD on and off, and settles a finished battle into the profile: pets' levels, high score,
// promotion or score submission, missions. The battle manager's end routine calls EndGame.
#pragma once

#include <cstdint>
#include <string>

#include "gameplay/battle/GamePlayManager.h"

class ScreenManager : public Component {
    COMPONENT(ScreenManager, Component)

public:
    static ScreenManager* GetInstance() { return ins; }

    void ShowWhenTutorial() { SetHudShown(false); }
    void ShowAfterTutorialFinish() { SetHudShown(true); }
    void HideResultInfo() { SetHudShown(true); }

    // Only `lose` settles, and story battles pass it for every outcome; the real one is read from the battle manager.
    void EndGame(GamePlayManager::StatusEndGame status);

    static std::string AnalyticStringForScore(std::int64_t score);
    static void CollectMissionStatistic(const CollectionInfo& collection);

    void OnWake() override { ins = this; }

private:
    void SetHudShown(bool shown);

    static inline Handle<ScreenManager> ins;

    Handle<SceneObject> collectInfo;
    Handle<SceneObject> btn_Pause;
};
