/*
 * Builds a column of tiles from the mode record, moves it on each update and puts a tile that has
 * left the field's bottom on top of the highest one. The speed is handled apart from the movement:
 * one routine eases it towards a target that may change while the routine runs. While isMoving is
 * off, speed() reads 0 and the tiles stay put.
 */
#include "gameplay/world/BackgroundManager.h"

#include <algorithm>

#include "data/config/GamePlayModeInfo.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/field/SmoothDamp.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/waves/WaveManagerInfo.h"
#include "gameplay/world/Background.h"
#include "gameplay/world/BackgroundChangeOverlayController.h"

REGISTER_COMPONENT(BackgroundManager, FIELDS(backgroundChangeOverlay, skyRenderers), ACTIONS(SetUpChangeBackground));

namespace {

constexpr float kSpeedSmoothTime = 1;
constexpr float kSameSpeed = 0.0001f;

}  // namespace

void BackgroundManager::Install() { InstallWorld(GamePlayManager::GetInstance()->currentGamePlayInfo()); }

void BackgroundManager::InstallWorld(const GamePlayModeInfo& mode) {
    if (Camera* camera = Camera::Main()) camera->backgroundColor = mode.skyboxColor;
    // Each sprite keeps its own alpha.
    for (SpriteRenderer* sky : skyRenderers) sky->color = mode.skyboxColor.WithAlpha(sky->color.a);

    JoinCallbackReceivers();
    std::vector<Template> tiles = mode.backgrounds;
    // Recycling needs a second tile to rest on, so a lone one is doubled.
    if (tiles.size() == 1) tiles.push_back(tiles.front());
    backgrounds.clear();
    for (Template tile : tiles) backgrounds.push_back(&tile.Make<Background>(&Object()));
    ArrangeRoad();
    isMoving = true;
}

void BackgroundManager::ArrangeRoad() {
    float edge = StaticObj::FieldBottom();
    for (Background* tile : backgrounds) {
        tile->RestOn(edge);
        edge = tile->TopEdge();
    }
}

void BackgroundManager::OnUpdate() {
    if (!isMoving || backgrounds.size() < 2) return;
    for (Background* tile : backgrounds) tile->Object().Move({0, 0, -speed() * Time::Delta()});
    // A separate loop, because the highest edge must be measured after all the tiles have moved;
    // otherwise a gap or an overlap would open.
    for (Background* tile : backgrounds) {
        if (tile->TopEdge() > StaticObj::FieldBottom()) continue;
        tile->RestOn(std::ranges::max(backgrounds, {}, &Background::TopEdge)->TopEdge());
    }
}

void BackgroundManager::LerpSpeedTo(float target) {
    targetSpeed = target;
    // A running routine reads the target anew on each pass, so the field is enough. A second
    // routine would advance the speed twice a frame.
    if (!lerpSpeedToRoutine.IsRunning()) lerpSpeedToRoutine = StartRoutine(EaseSpeed());
}

Routine BackgroundManager::EaseSpeed() {
    while (std::abs(speed() - targetSpeed) > kSameSpeed) {
        _speed = SmoothDamp(speed(), targetSpeed, currentVelocity, kSpeedSmoothTime, Time::Delta());
        co_await NextFrame();
    }
}

void BackgroundManager::OnChangeWhenSlowSpeedWave() { LerpSpeedTo(WaveManagerInfo::Current().scrollingSpeed()); }

void BackgroundManager::JumpToWaveSpeed() {
    LerpSpeedTo(WaveManagerInfo::Current().scrollingSpeed());
    // With the ground moving, the easing routine now finds no difference left and ends.
    _speed = targetSpeed;
}

void BackgroundManager::SetUpChangeBackground() {
    // Cleared before the overlay shows, so that no listener set earlier is called when it has
    // appeared.
    backgroundChangeOverlay->overlayDidFinishAppearing = {};
    backgroundChangeOverlay->Show();
}
