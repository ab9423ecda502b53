/*
 * Turns finger drags into sideways movement. The component listens to Input only while it is
 * enabled, and each drag is scaled to the field, reversed if a deviation is on, and clamped to the
 * two limits. The deviation is a TimedPower whose expiry also hides its aura.
 */
#include "combat/ship/ShipSteering.h"

#include "combat/ship/AuraOfPcPlayer.h"
#include "combat/ship/PcPlayerControler.h"
#include "data/DataManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/tutorial/TutorialController.h"

REGISTER_COMPONENT(ShipSteering, FIELDS(minPositionX, maxPositionX));

namespace {

// A drag of this many screen heights would carry the ship as far as the field is long.
constexpr float kScreensPerField = 2.5f;

}  // namespace

void ShipSteering::OnEnable() { Input::onFingerDrag.Add({this, &ShipSteering::OnFingerDrag}); }

void ShipSteering::OnDisable() { Input::onFingerDrag.Remove({this, &ShipSteering::OnFingerDrag}); }

float ShipSteering::screenToGameMultiplier() {
    // With a field 20 units high and a screen of 2000 pixels, a pixel is worth 20 / 2000 / 2.5 =
    // 0.004 units, so a drag of 500 pixels moves the ship 2 units at a sensitivity of 1.
    return StaticObj::gamePlayRect.height / static_cast<float>(Screen::Height()) / kScreensPerField;
}

void ShipSteering::OnFingerDrag(const Finger& finger) {
    if (!Ship().canTouch || Time::Scale() == 0 || finger.index != 0) return;
    const float distance = finger.delta.x * screenToGameMultiplier() * Profile().sensitive;
    Vec3 position = Position();
    // From x = 5 with a limit of 6, a drag worth 2 units stops at 6; under a deviation the same
    // drag leads to 3.
    position.x = std::clamp(position.x + (isDeviated() ? -distance : distance), minPositionX, maxPositionX);
    SetPosition(position);
    if (GamePlayManager::GetInstance()) TutorialController::singleton().Hide();
}

void ShipSteering::SetUpDeviate(float seconds) {
    SceneObject* aura = Ship().aura().deviationAura;
    // A ship without a deviation aura is never deviated, so the controls do not reverse without a
    // visible sign.
    if (!Ship().IsInstalled() || Ship().IsDead() || !aura) return;
    deviation.Stop();  // Unlike a power-up, it takes the new duration.
    deviation.StartOrProlong(*this, seconds, {this, &ShipSteering::SetUpStopDeviate});
    aura->SetActive(true);
}

void ShipSteering::SetUpStopDeviate() {
    deviation.Stop();
    AuraOfPcPlayer::Show(Ship().aura().deviationAura, false);
}
