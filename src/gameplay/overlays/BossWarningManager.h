// The flashing banner with which a boss announces itself.
#pragma once

#include <string>

#include "core/popups/BaseManager.h"
#include "engine/audio/AudioClip.h"

class Animator;
class Text;

class BossWarningController : public Component {
    COMPONENT(BossWarningController, Component)

public:
    void SetValues(const std::string& bossName, int bossLevel);
    void PlaySound();
    // Plays both layers, then hides the banner.
    Routine RoutineWarning();

private:
    Handle<Animator> animBackground;
    Handle<Animator> animForeground;
    Handle<Text> TextBossName;
    Handle<Text> TextBossLevel;
    AudioClip ClipSound;
};

class BossWarningManager : public BaseManager<BossWarningManager, BossWarningController> {
public:
    // The element is not shown.
    static void Show(const std::string& bossName, int bossLevel, const std::string& bossElemental);

private:
    SceneObject* GetParent() const override;
};
