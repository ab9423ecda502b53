/*
 * Moves an object by a tween along Z. Each speed change passes through Retime, which replaces the
 * tween by one for the distance that remains: 12 units at speed 4 take 3 seconds.
 */
#include "gameplay/field/FieldDrift.h"

#include "gameplay/waves/WaveManagerInfo.h"

void FieldDrift::Install(float startSpeed) {
    speed = save_speed = startSpeed;
    JoinCallbackReceivers();
}

void FieldDrift::Run(SceneObject& object, float endZ, Callback<> onArrival) {
    carried = &object;
    destination = endZ;
    arrived = std::move(onArrival);
    Retime();
}

void FieldDrift::Stop() {
    tweenMove.Stop();
    carried = nullptr;
    arrived = {};
    LeaveCallbackReceivers();
}

void FieldDrift::SetSpeed(float value) {
    speed = value;
    Retime();
}

void FieldDrift::OnChangeWhenShipStartUseSpeedUp() { SetSpeed(WaveManagerInfo::Current().scrollingSpeed() + lead); }

void FieldDrift::OnChangeWhenShipStopUseSpeedUp() { SetSpeed(save_speed); }

void FieldDrift::OnChangeWhenSlowSpeedWave() {
    // Also replaces the saved speed, so the end of a later speed-up returns to this pace.
    if (ownPace) save_speed = *ownPace;
    SetSpeed(ownPace.value_or(WaveManagerInfo::Current().scrollingSpeed() + lead));
}

void FieldDrift::Retime() {
    tweenMove.Stop();
    // The object stays carried at speed 0, so a later positive speed resumes the drift.
    if (!carried || speed <= 0) return;
    const float timeToMove = std::abs(carried->Position().z - destination) / speed;
    tweenMove = Tween::MoveZ(*carried, destination, timeToMove).Then({this, &FieldDrift::Arrive});
}

void FieldDrift::Arrive() {
    carried = nullptr;
    // Emptied before the call, because the callback may despawn the owner, whose Stop then clears
    // this field.
    std::exchange(arrived, {})();
}
