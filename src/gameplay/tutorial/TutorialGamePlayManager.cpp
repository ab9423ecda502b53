/*
 * Runs two routines side by side: RunWaves launches the waves and sets the pace, while RunStages
 * shows texts and hints and watches currentWaveIndex to keep up. They share currentWavePattern,
 * from which the stages take the targets of their hints. A finished boss wave ends the tutorial
 * and wins the battle, whichever stage is showing. Hints change the time scale of the whole game,
 * so both the normal end and OnDestroy must bring it back to 1.
 */
#include "gameplay/tutorial/TutorialGamePlayManager.h"

#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/Constant.h"
#include "data/DataManager.h"
#include "data/config/GamePlayModeInfo.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/items/ItemControler.h"
#include "gameplay/waves/WaveManager.h"
#include "gameplay/waves/WavePatternController.h"
#include "gameplay/world/BackgroundManager.h"

REGISTER_COMPONENT(TutorialGamePlayManager,
                   FIELDS(tutorialGamePlayModeInfo, waveZombie, waveSurvivor, waveItem, waveZombieBig, waveBoss,
                          canvasGamePlayTutorial, panelMission, txtMissionDescription, txtOnPanelSwipe, panelSwipeRight,
                          panelSwipeLeft, panelRevive, hintTimeScale),
                   ACTIONS(OnReviveClick));

namespace {

constexpr float kWinDelay = 3;

// How far ahead of the ship each target starts its hint, and how closely the ship must line up with it.
constexpr float kSurvivorDepth = 2;
constexpr float kCrateDepth = 20;
constexpr float kGunDepth = 1.8f;
// The full width: the ship is lined up within 1 to either side.
constexpr float kTargetWidth = 2;
// Holds ahead of the ship and behind it alike, since the distance is compared without its sign.
constexpr float kCloseDepth = 2;
constexpr float kTimeEaseSeconds = 0.1f;

// Panels come in from -1300 and leave towards +1300, so they cross the screen in one direction.
constexpr float kPanelOffscreenX = 1300;
constexpr float kPanelSlideSeconds = 0.3f;

constexpr float kReviveSeconds = 1;

// Needs a current ship at each call. It is looked up afresh, so no reference is kept across a
// wait.
PcPlayerControler& Ship() { return *PcPlayerManager::CurrentShip(); }

std::vector<Handle<SceneObject>> ItemsOnField() { return Pools::Get(Constant::poolNameItem).Spawned(); }

}  // namespace

void TutorialGamePlayManager::OnWake() {
    canvasGamePlayTutorial->SetActive(false);
    panelRevive->SetActive(false);
    panelSwipeLeft->SetActive(false);
    panelSwipeRight->SetActive(false);
}

void TutorialGamePlayManager::OnDestroy() {
    // If the scene closes during the tutorial, a hint may still be slowing time. The flag is
    // static and would outlive this object, so it is cleared in the same step.
    if (std::exchange(isShowingGamePlayTutorial, false)) Time::SetScale(1);
}

void TutorialGamePlayManager::StartGamePlayTutorial() {
    // Must be filled before RunWaves starts, because SpawnWave reads its first pattern from it.
    patternControllers = Waves();
    isShowingGamePlayTutorial = true;
    canvasGamePlayTutorial->SetActive(true);
    StartRoutine(RunWaves());
    stages = StartRoutine(RunStages());
}

void TutorialGamePlayManager::EndGamePlayTutorial() {
    // Stopped first, so that no stage can bring a hint back after it is taken down.
    stages.Stop();
    ShowHint(Hint::None);
    Profile().needShowGamePlayTutorial = false;
    isShowingGamePlayTutorial = false;
    canvasGamePlayTutorial->SetActive(false);
}

// --- The waves

Routine TutorialGamePlayManager::RunWaves() {
    const Handle<GamePlayManager> battle = GamePlayManager::GetInstance();
    float offsetAtEndOfLastWave = 0;
    while (!didKillTheBoss) {
        SpawnWave(offsetAtEndOfLastWave);
        offsetAtEndOfLastWave = currentWavePattern->offsetAtEnd;
        // Read before the wait, so the result does not depend on the wave still being there
        // afterwards.
        const bool isBossWave = currentWavePattern->type == WaveType::Boss;
        co_await WavePatternController::MakingWay(currentWavePattern);

        didKillTheBoss = isBossWave;
        // During the speed-up the index stays put and the same wave is launched again. A boss wave
        // still ends the loop, because didKillTheBoss is already set.
        if (battle->waveManagerInfo.isUsingSpeedUp) continue;
        // No wait lies between this and the next SpawnWave, so a stage cannot see the new index
        // together with the old wave's pattern.
        ++currentWaveIndex;
        BackgroundManager::Instance()->LerpSpeedTo(battle->waveManagerInfo.scrollingSpeed());
    }
    // Whichever stage has been reached.
    EndGamePlayTutorial();
    battle->SetUpEndGame(GamePlayManager::StatusEndGame::win, kWinDelay);
}

void TutorialGamePlayManager::SpawnWave(float offsetAtEndOfLastWave) {
    const Template pattern = patternControllers.at(currentWaveIndex);
    float gap = 0;
    // The first two waves come without a gap. After them, a random distance of 10, an end offset
    // of 2 and a start offset of 3 give 15, or 7.5 during the speed-up.
    if (currentWaveIndex >= kItemWave) {
        gap = tutorialGamePlayModeInfo->GetNewRandomDistanceBetweenWaves() + offsetAtEndOfLastWave +
              pattern.Get<WavePatternController>()->offsetAtStart;
        if (WaveManagerInfo::Current().isUsingSpeedUp) gap /= 2;
    }
    WavePatternController& wave = WaveManager::Instance()->Launch(pattern, gap, currentWaveIndex);
    currentWavePattern = &wave;
}

// --- The stages, which follow the waves

Routine TutorialGamePlayManager::RunStages() {
    // Each panel is moved out before the next stage sets its text, so the words change out of
    // sight.
    BeginStage(TutorialGamePlayState::ShotZombie, "Shoot Zombies");
    co_await WaitForWave(kSurvivorWave);
    co_await MovePanelOut(*panelMission);

    BeginStage(TutorialGamePlayState::SaveSurvivor, "Save Survivors", "Get the survivor");
    co_await SaveSurvivors();
    co_await WaitForWave(kItemWave);
    co_await MovePanelOut(*panelMission);

    BeginStage(TutorialGamePlayState::ShotCrate, "Shoot the Box", "Shoot the Box");
    co_await ShootCrate();
    co_await MovePanelOut(*panelMission);

    BeginStage(TutorialGamePlayState::CollectPowerUp, "Collect the Gun", "Get the Gun");
    co_await CollectGun();
    co_await MovePanelOut(*panelMission);

    BeginStage(TutorialGamePlayState::ShotManyZombies, "Shoot Zombies");
    co_await WaitForWave(kBossWave);
    co_await MovePanelOut(*panelMission);

    BeginStage(TutorialGamePlayState::KillBoss, "Kill Zombie Boss");
}

void TutorialGamePlayManager::BeginStage(TutorialGamePlayState stage, const std::string& mission,
                                         const std::string& swipeText) {
    currentState = stage;
    txtMissionDescription->SetText(mission);
    // Stages without a swipe text show no hint, so the labels may keep their old words.
    if (!swipeText.empty()) {
        for (Text* label : txtOnPanelSwipe) label->SetText(swipeText);
    }
    MovePanelIn(*panelMission);
}

// Returns at once if the waves are already at this index or past it, so a late stage catches up
// instead of stalling.
Routine TutorialGamePlayManager::WaitForWave(WaveIndex index) {
    while (currentWaveIndex < index) co_await NextFrame();
}

// A member that has come and gone unseen counts as done.
Routine TutorialGamePlayManager::WaitForMember(Handle<SceneObject> member, WaveIndex wave) {
    while (member && !member->IsActive() && currentWaveIndex == wave) co_await NextFrame();
}

Routine TutorialGamePlayManager::SaveSurvivors() {
    // The waves may have moved on while the last panel slid out, and currentWavePattern would then
    // belong to another lesson.
    if (currentWaveIndex != kSurvivorWave) co_return;
    // A copy, because the loop waits between members and currentWavePattern can change meanwhile.
    const std::vector<SpawnedMonster> members = currentWavePattern->spawnedMonsters;
    for (const SpawnedMonster& member : members) {
        const Handle<SceneObject> survivor = member.transformOfMonster;
        // Lining up collects the survivor directly, without waiting for the shapes to touch.
        const Callback<> rescue{this, [survivor] { Ship().OnCollectDrone(*survivor); }};
        co_await WaitForMember(survivor, kSurvivorWave);
        co_await ShowSwipeTutorialForTarget(survivor, kSurvivorDepth, kTargetWidth, rescue);
    }
}

Routine TutorialGamePlayManager::ShootCrate() {
    if (currentWaveIndex != kItemWave) co_return;
    // The first member is taken as the crate, so the item wave must have at least one.
    const Handle<SceneObject> crate = currentWavePattern->spawnedMonsters.at(0).transformOfMonster;
    co_await WaitForMember(crate, kItemWave);
    // From a depth of 20 the hint starts long before the crate is close. It ends early if the
    // crate is destroyed or switched off.
    co_await ShowSwipeTutorialForTarget(crate, kCrateDepth, kTargetWidth, nullptr);
}

Routine TutorialGamePlayManager::CollectGun() {
    while (ItemsOnField().empty()) {
        if (currentWaveIndex > kItemWave) co_return;  // The crate went by unbroken.
        co_await NextFrame();
    }
    // The first item in the pool is taken as the gun, whatever dropped it.
    const Handle<SceneObject> gun = ItemsOnField().front();
    const Callback<> collect{this, [gun] { gun->Require<ItemControler>().XuLyAnItem(Ship()); }};
    co_await ShowSwipeTutorialForTarget(gun, kGunDepth, kTargetWidth, collect);
    while (!ItemsOnField().empty()) co_await NextFrame();
}

// --- The swipe hint

Routine TutorialGamePlayManager::ShowSwipeTutorialForTarget(Handle<SceneObject> target, float minZDistance,
                                                            float xRange, Callback<> onCollidedWithTarget) {
    while (target && target->IsActive()) {
        const Vec3 offset = target->Position() - Ship().Position();
        if (offset.z < minZDistance) {
            // With an xRange of 2, an offset of -1.5 asks for Left, 1.5 for Right and 0.4 for
            // None.
            const Hint needed = offset.x < -xRange / 2 ? Hint::Left : offset.x > xRange / 2 ? Hint::Right : Hint::None;
            // A fast swipe can carry the ship past the target between two frames, from Left
            // straight to Right. That counts as lining up, or the hint would only flip sides.
            const bool hasCrossed = shownHint != Hint::None && shownHint != needed;
            if (std::abs(offset.z) < kCloseDepth && (needed == Hint::None || hasCrossed)) {
                onCollidedWithTarget();
                break;
            }
            // Passes None too when the ship is lined up but the target is still far, which lets
            // time run on until it is close.
            ShowHint(needed);
        }
        co_await NextFrame();
    }
    // Each way out of the loop passes here, so time does not stay slowed after the target
    // vanishes.
    ShowHint(Hint::None);
}

void TutorialGamePlayManager::ShowHint(Hint hint) {
    // The loop above calls this every frame; without this return the easing would restart each
    // time and hardly advance.
    if (std::exchange(shownHint, hint) == hint) return;
    panelSwipeLeft->SetActive(hint == Hint::Left);
    panelSwipeRight->SetActive(hint == Hint::Right);

    const float scale = hint == Hint::None ? 1 : hintTimeScale;
    timeEasing.Stop();
    // Starts from the present scale, so a change halfway causes no jump. In game time, 0.1 seconds
    // at a scale of 0.05 would last 2 real seconds.
    timeEasing = Tween::Value(Object(), Time::Scale(), scale, kTimeEaseSeconds, {this, &Time::SetScale}).InRealTime();
}

// --- The panels. They slide in real time, so that a hint does not leave one half way.

Tween TutorialGamePlayManager::MovePanelIn(SceneObject& panel) {
    Vec3 start = panel.LocalPosition();
    start.x = -kPanelOffscreenX;
    panel.SetLocalPosition(start);
    return Tween::MoveLocalX(panel, 0, kPanelSlideSeconds).With(Ease::OutQuad).InRealTime();
}

Tween TutorialGamePlayManager::MovePanelOut(SceneObject& panel) {
    // A short stage can end while its panel is still sliding in, and two tweens would then pull x
    // in different directions.
    Tween::StopAll(panel);
    return Tween::MoveLocalX(panel, kPanelOffscreenX, kPanelSlideSeconds).With(Ease::InQuad).InRealTime();
}

// The panel's animation, which restarts with it, fades and stretches it in.
void TutorialGamePlayManager::ShowPanelRevive() {
    // An earlier timer would hide the new panel too soon: with calls at 0 and 0.8 seconds it would
    // vanish at 1 instead of 1.8.
    waitAndHideRevive.Stop();
    panelRevive->SetActive(false);
    panelRevive->SetActive(true);
    waitAndHideRevive = CallAfter(kReviveSeconds, {this, [this] { panelRevive->SetActive(false); }});
}

void TutorialGamePlayManager::OnReviveClick() {
    panelRevive->SetActive(false);
    onReviveClicked();
}
