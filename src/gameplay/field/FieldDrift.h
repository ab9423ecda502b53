// Carries an object down the field along Z and keeps its pace in step with the battle's speed changes. Effects,
// explosions, meteors and monsters each hold one:
//     drift.Install(speed);
//     drift.Run(Object(), endZ, {this, &Effect::SelfDestruction});
// and Stop it when they leave play. A speed-up or a slow-down takes it to the field's new speed, and the end of a
// speed-up back to the installed one. At a speed of 0 it holds still.
#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "gameplay/field/IGamePlayCallbackReceiver.h"

class FieldDrift final : public Trackable, public IGamePlayCallbackReceiver {
public:
    // Sets the speed, in units a second, and starts to follow the speed changes.
    void Install(float startSpeed);
    // Only Z is moved, so other tweens may move the object's X and Y.
    void Run(SceneObject& object, float endZ, Callback<> onArrival = {});
    // Holds the object where it is and ceases to follow the speed changes. The speed stays readable.
    void Stop();

    float Speed() const { return speed; }
    // Until the next speed change.
    void SetSpeed(float value);

    void OnChangeWhenShipStartUseSpeedUp() override;
    void OnChangeWhenShipStopUseSpeedUp() override;
    void OnChangeWhenSlowSpeedWave() override;

    // Added to the field's speed after a change, for what always outruns the waves.
    float lead = 0;
    // For what walks by itself: when the waves slow down it goes at this speed for good.
    std::optional<float> ownPace;

private:
    void Retime();
    void Arrive();

    float speed = 0;
    float save_speed = 0;
    float destination = 0;
    Handle<SceneObject> carried;
    Callback<> arrived;
    Tween tweenMove;
};
