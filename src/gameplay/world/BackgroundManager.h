// The battle's ground: a column of tiles that slides down the field and is recycled for ever. Its speed eases towards
// the waves', and what lies on the ground scrolls with it. The battle manager installs it.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "gameplay/field/IGamePlayCallbackReceiver.h"

class Background;
class BackgroundChangeOverlayController;
class SpriteRenderer;
struct GamePlayModeInfo;

class BackgroundManager : public Component, public Singleton<BackgroundManager>, public IGamePlayCallbackReceiver {
    COMPONENT(BackgroundManager, Component)

public:
    // The instance's speed, or 0 without one.
    static float GroundSpeed() { return Instance() ? Instance()->speed() : 0; }

    // With the running battle's mode record.
    void Install();
    void InstallWorld(const GamePlayModeInfo& mode);

    // Units a second down the field.
    float speed() const { return isMoving ? _speed : 0; }
    void SetSpeed(float value) { _speed = value; }
    void LerpSpeedTo(float target);

    void SetUpChangeBackground();

    void OnChangeWhenShipStartUseSpeedUp() override { JumpToWaveSpeed(); }
    void OnChangeWhenShipStopUseSpeedUp() override { JumpToWaveSpeed(); }
    void OnChangeWhenSlowSpeedWave() override;
    void OnWake() override { RegisterInstance(); }

    bool isMoving = false;
    std::vector<Handle<Background>> backgrounds;

private:
    static constexpr float kStartSpeed = 4;

    void OnUpdate() override;
    void ArrangeRoad();
    void JumpToWaveSpeed();
    Routine EaseSpeed();

    Handle<BackgroundChangeOverlayController> backgroundChangeOverlay;
    std::vector<Handle<SpriteRenderer>> skyRenderers;  // These take the mode's sky colour.
    float _speed = kStartSpeed;
    float targetSpeed = 0;
    float currentVelocity = 0;
    RoutineHandle lerpSpeedToRoutine;
};
