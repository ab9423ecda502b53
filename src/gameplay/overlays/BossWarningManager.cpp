/*
 * Shows a boss's name and level on a banner with two animated layers. The manager fills the
 * banner, switches it on and starts RoutineWarning, which runs Flash for both layers and hides the
 * banner when the background has ended.
 */
#include "gameplay/overlays/BossWarningManager.h"

#include "core/audio/AudioManager.h"
#include "core/helpers/Animator_Extension.h"
#include "core/widgets/ScreenRectController.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(BossWarningController,
                   FIELDS(animBackground, animForeground, TextBossName, TextBossLevel, ClipSound));

namespace {

constexpr int kBackgroundFlashes = 4;
constexpr int kForegroundFlashes = 20;

// "Show" is a loop.
Routine Flash(Handle<Animator> layer, int times) {
    layer->Play("Begin");
    co_await Animator_Extension::WaitForFinish(layer);
    layer->Play("Show");
    // The loops are counted by the normalized time, which passes 4 after four of them. Capturing
    // by reference works across the wait because a coroutine keeps its parameters in its own
    // frame.
    co_await Until([&] { return layer->NormalizedTime() >= static_cast<float>(times); });
    layer->Play("End");
    co_await Animator_Extension::WaitForFinish(layer);
}

}  // namespace

void BossWarningController::SetValues(const std::string& bossName, int bossLevel) {
    TextBossName->SetText(bossName);
    TextBossLevel->SetText(fmt::format("Level {}", bossLevel));
}

void BossWarningController::PlaySound() { AudioManager::PlaySound(ClipSound); }

Routine BossWarningController::RoutineWarning() {
    PlaySound();
    // The foreground runs alongside and is not waited for; the background alone decides when the
    // banner goes.
    StartRoutine(Flash(animForeground, kForegroundFlashes));
    co_await Flash(animBackground, kBackgroundFlashes);
    SetActive(false);
}

void BossWarningManager::Show(const std::string& bossName, int bossLevel, const std::string& /*bossElemental*/) {
    BossWarningController& screen = Controller();
    screen.SetActive(false);
    // Filled while switched off, so the last boss's name does not show.
    screen.SetValues(bossName, bossLevel);
    screen.SetActive(true);
    screen.StartRoutine(screen.RoutineWarning());
}

SceneObject* BossWarningManager::GetParent() const { return ScreenRectController::Instance()->safeArea; }
