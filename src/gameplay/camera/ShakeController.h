// Shakes its object, usually the camera's rig, for explosions, deaths and dashes. It runs in real time, so it goes on
// during a pause.
#pragma once

#include "engine/scene/Component.h"

class ShakeController : public Component {
    COMPONENT(ShakeController, Component)

public:
    enum class State { none, shake };

    static constexpr float kUntilStopped = -1;
    static constexpr float kDesignerIntensity = -1;

    // The one on the main camera or above it; null when there is none.
    static ShakeController* OfMainCamera();

    // Starts a shake or retimes the running one. It keeps its full strength for `timeShake`, counted in steps of
    // `fixedDeltaTime` that each last at least a frame, and then dies away.
    void SetUpShakeWorldPoint(float timeShake, float shakeIntensity) { Begin(timeShake, shakeIntensity, false); }
    void SetUpShakeLocalPoint(float timeShake, float shakeIntensity) { Begin(timeShake, shakeIntensity, true); }
    // Lets a running shake die away.
    void SetUpStopShake();
    void SetTimeDelayToShake(float time) { fixedDeltaTime = time; }
    // Ends a shake at once and puts the object back.
    void Reset();

    void OnWake() override;

    State state = State::none;
    bool canShake = true;

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };

    void Begin(float time, float intensity, bool local);
    Routine Shake(bool local);
    void TakePose(const Pose& pose, bool local);

    float m_shakeIntensity = 0;
    float m_shakeDecay = 0.03f;  // intensity lost in a step
    bool isChangePosition = true;
    bool isChangeRotation = false;

    float save_shakeIntensity = 0;
    Pose worldOrigin;
    Pose localOrigin;
    float fixedDeltaTime = 0;
    bool canDecay = false;
    float timeShake = 0;
    float countTimeShake = 0;
    RoutineHandle shaking;
};
