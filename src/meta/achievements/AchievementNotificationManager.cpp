/*
 * Subscribes to the profile's events and answers each with a toast. The plain one is the manager's
 * own controller, while the one with a name is a second controller kept in a static handle.
 * Showing the latter also raises an event, by which the league home updates its achievement badge.
 */
#include "meta/achievements/AchievementNotificationManager.h"

#include "core/audio/AudioManager.h"
#include "data/ProfileEvents.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AchievementNotificationController, FIELDS(ClipSound), ACTIONS(PlaySound));
REGISTER_COMPONENT(AchievementNotificationUpgradeController, FIELDS(TextAchievementName), ACTIONS(Onclick));
REGISTER_COMPONENT(AchievementAnnouncer);

void AchievementNotificationController::Restart() {
    SetActive(false);
    SetActive(true);
    Object().MakeLastSibling();
}

void AchievementNotificationController::PlaySound() { AudioManager::PlaySound(ClipSound); }

void AchievementNotificationUpgradeController::Onclick() {
    Log::Info("On Click");
    OnAchievementNotificationUpgradeClick();
}

void AchievementNotificationManager::DoShowAchievementUpgrade(const std::string& name) {
    AchievementNotificationUpgradeController& toast = ControllerUpgrade();
    // Set while the toast is still to be restarted, so it doesn't come up with the former name.
    toast.TextAchievementName->text = name;
    toast.Restart();
    Instance().OnAchievementNotificationUpgradeShow();
}

AchievementNotificationUpgradeController& AchievementNotificationManager::ControllerUpgrade() {
    // The handle outlasts a scene but its toast doesn't, so an empty handle also means a new
    // scene.
    if (!controlerUpgade) {
        controlerUpgade = &DataPanelList::MakeHidden<AchievementNotificationUpgradeController>(Instance().GetParent());
    }
    return *controlerUpgade;
}

SceneObject* AchievementNotificationManager::GetParent() const {
    SceneObject* canvas = SceneObject::FindInScene("Canvas");
    // The canvas's first child, the canvas itself when it has none, or null without a canvas.
    return canvas && canvas->ChildCount() > 0 ? &canvas->Child(0) : canvas;
}

void AchievementAnnouncer::OnWake() {
    ProfileEvents::onGamePlayAchievementCompleted.Add({this, &AchievementNotificationManager::DoShow});
    ProfileEvents::onUpgradeAchievementCompleted.Add({this, &AchievementNotificationManager::DoShowAchievementUpgrade});
}
