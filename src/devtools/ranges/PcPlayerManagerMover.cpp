#include "devtools/ranges/PcPlayerManagerMover.h"

#include "data/DataManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(PcPlayerManagerMover);

namespace {

constexpr float kLimitX = 5.13f;

}  // namespace

void PcPlayerManagerMover::OnEnable() { Input::onFingerDrag.Add({this, &PcPlayerManagerMover::OnFingerDrag}); }

void PcPlayerManagerMover::OnDisable() { Input::onFingerDrag.Remove({this, &PcPlayerManagerMover::OnFingerDrag}); }

void PcPlayerManagerMover::OnStart() { screenToGameMultiplier = StaticObj::gamePlayRect.height / Screen::Size().y; }

void PcPlayerManagerMover::OnFingerDrag(const Finger& finger) {
    if (Time::Scale() == 0 || finger.index != 0) return;
    Vec3 position = Position();
    const float shift = finger.delta.x * screenToGameMultiplier * Profile().sensitive;
    position.x = std::clamp(position.x + shift, -kLimitX, kLimitX);
    SetPosition(position);
}
