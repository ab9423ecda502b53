// The two toasts for a completed achievement: a plain one in battle, and for those of growth one that names it and can
// be tapped. A toast's animation takes it off the screen again; it restarts by being activated anew.
#pragma once

#include <string>

#include "core/popups/BaseManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"

class Text;

class AchievementNotificationController : public Component {
    COMPONENT(AchievementNotificationController, Component)

public:
    void Restart();
    // For an event of the animation's show state.
    void PlaySound();

private:
    AudioClip ClipSound;
};

class AchievementNotificationUpgradeController : public AchievementNotificationController {
    COMPONENT(AchievementNotificationUpgradeController, AchievementNotificationController)

public:
    void Onclick();

    Handle<Text> TextAchievementName;
    Event<> OnAchievementNotificationUpgradeClick;
};

class AchievementNotificationManager
    : public BaseManager<AchievementNotificationManager, AchievementNotificationController> {
public:
    static void DoShow() { Controller().Restart(); }
    static void DoShowAchievementUpgrade(const std::string& name);

    // Made on first use, and again in each scene.
    static AchievementNotificationUpgradeController& ControllerUpgrade();
    static bool isControllerUpgradeInitialized() { return controlerUpgade.Get() != nullptr; }

    Event<> OnAchievementNotificationUpgradeShow;

private:
    SceneObject* GetParent() const override;

    static inline Handle<AchievementNotificationUpgradeController> controlerUpgade;
};

// Turns the profile's announcements into toasts, for as long as it lives.
class AchievementAnnouncer : public Component {
    COMPONENT(AchievementAnnouncer, Component)

public:
    void OnWake() override;
};
