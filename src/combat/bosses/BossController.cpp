/*
 * Runs a boss from its warning banner to its death. Run places it above the field and, after the
 * banner and the roar, calls SetUpIntro, which a derived boss fills with its fight. SetUpDie stops
 * that fight and starts a routine that slides and tips the boss across the field twice before it
 * hands over to the base class's death.
 */
#include "combat/bosses/BossController.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/Constant.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/overlays/BossWarningManager.h"

REGISTER_COMPONENT(BossController,
                   FIELDS(id, bossName, minItemDropWhenDying, maxItemDropWhenDying, burningEffect, explosionWhenDying));

namespace {

constexpr float kTimeToRoar = 1;
constexpr float kTimeFromRoarToIntro = 2.5f;

constexpr float kExplosionHeight = 3;
constexpr float kSlideSpeed = 15;
constexpr float kSlideEdge = 4.5f;
constexpr float kTiltAngle = 60;  // Over a whole tilt, of which it makes half outwards and half back.
constexpr float kTiltTime = 0.2f;
constexpr float kLeftSide = -1;
constexpr float kRightSide = 1;

}  // namespace

std::string_view BossController::PoolName() const { return Constant::poolNameBoss; }

void BossController::Run() {
    PlaceAboveField(kBossStartAboveField);
    StartRoutine(ShowBossWarning());
}

Routine BossController::ShowBossWarning() {
    BossWarningManager::Show(bossName, hpLevel, boost::describe::enum_to_string(element, ""));
    co_await Seconds(kTimeToRoar);
    if (GamePlayManager::GetInstance()) AudioManager::PlaySound(BattleSounds().bossComing);
    // The intro thus starts 3.5 seconds after the banner: 1 until the roar and 2.5 more.
    co_await Seconds(kTimeFromRoarToIntro);
    SetUpIntro();
}

void BossController::SetUpDie(bool moveEffectDie) {
    // This comes before the start below, or it would end the death routine too; a tween left
    // running would pull against the slide.
    StopRoutines();
    Tween::StopAll(Object());
    StartRoutine(BehaviorDie(moveEffectDie));
}

Routine BossController::BehaviorDie(bool moveEffectDie) {
    state = State::die;
    ShowDeathEffect(explosionWhenDying, kExplosionHeight, moveEffectDie);
    if (burningEffect) burningEffect->SetActive(true);
    co_await MoveWhenDying();
    // Each pass drops items at both edges, so one death calls DropItemWhenDying four times.
    co_await MoveWhenDying();
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) {
        ++battle->collectionInfo.totalEnemiesKilled;
    }
    // Named by its class, since a plain SetUpDie would come back to the override above and start
    // the death again.
    EnemyControler::SetUpDie(moveEffectDie);
}

Routine BossController::MoveWhenDying() {
    for (const float side : std::array{kLeftSide, kRightSide}) {
        co_await SlidePast(side * kSlideEdge, side);
        DropItemWhenDying();
        co_await TipOver(side);
    }
    co_await SlidePast(0, kLeftSide);
}

Routine BossController::SlidePast(float x, float side) {
    // Multiplying by side lets one test serve both directions: from 0 to the left edge, (-4.5 - 0)
    // * -1 = 4.5, so it moves on until it reaches or passes x. Already past it, it does not move.
    while ((x - Position().x) * side > 0) {
        Object().Move(kRight * side * kSlideSpeed * Time::Delta());
        co_await NextFrame();
    }
}

Routine BossController::TipOver(float side) {
    // Half of the smooth step is half of 60 degrees: it leans 30 degrees outwards in 0.1 seconds,
    // slowing, and then 30 back, gathering speed.
    co_await Tilt(side, -side, 0.5f, 1);
    co_await Tilt(side, side, 0, 0.5f);
    // Clears what the turns leave over in angle and height, so that the next slide starts upright
    // and at height 0.
    Object().SetRotation(kNoRotation);
    SetPosition({Position().x, 0, Position().z});
}

// Turns about the world's Z, round a point below the outer side, through a stretch of a smooth step.
Routine BossController::Tilt(float side, float direction, float from, float to) {
    const auto percentAt = [](float t) { return glm::smoothstep(0.0f, 1.0f, t); };
    for (float t = from; t < to;) {
        const float lastPercent = percentAt(t);
        // Clipped to the end, so that a long frame cannot tilt it too far.
        t = std::min(to, t + Time::Delta() / kTiltTime);
        const Quat turn = FromEuler(0, 0, direction * kTiltAngle * (percentAt(t) - lastPercent));
        const Vec3 pivot = Position() + Vec3{side, -1, 0};
        SetPosition(pivot + turn * (Position() - pivot));
        Object().SetRotation(turn * Object().Rotation());
        co_await NextFrame();
    }
}

void BossController::DropItemWhenDying() { DropItems(minItemDropWhenDying, maxItemDropWhenDying); }

void BossController::AddScoreBonus() {
    GamePlayManager* battle = GamePlayManager::GetInstance();
    if (!battle) return;
    battle->killBossInfo.totalScoreKillBoss += static_cast<float>(scoreBonus);
    battle->collectionInfo.killingScore += scoreBonus;
}

void BossController::ResetData() {
    EnemyControler::ResetData();
    if (burningEffect) burningEffect->SetActive(false);
}
