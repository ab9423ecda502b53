/*
 * Drives a summoned fighter through intro, fire and disappear by callbacks: the end of the flight
 * tween calls SetUpFire, and a timer calls SetUpDisappear. Enter cancels whatever the previous
 * state left pending, so a state can also be entered early from outside. While it holds a place,
 * its entry in the shared list is false. Until Install has run, the other steps do nothing.
 */
#include "gameplay/survivors/ElementalSpiritController.h"

#include "combat/guns/IGunController.h"
#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"
#include "gameplay/effects/EffectManager.h"

REGISTER_COMPONENT(ElementalSpiritController, FIELDS(effectDisappear, gunController));

namespace {
constexpr float kFlightTime = 0.5f;
}

void ElementalSpiritController::Install(Vec2 startPosition, float bulletDamage, float firingTime) {
    if (isInstalled) return;
    isInstalled = true;
    posStart = startPosition;
    timeShot = firingTime;
    for (const auto& gun : gunController) {
        gun->Install(1);
        gun->damageBasicOfBullet = bulletDamage;
    }
}

void ElementalSpiritController::SetUpIntro(Places places, int placeIndex, Vec2 destination) {
    if (!isInstalled || state == State::intro) return;
    Enter(State::intro);
    // Must come before the two members are overwritten, as it needs the old list and index. Given
    // the same place again, the spirit frees it and then takes it back.
    FreePlace();
    parternCanPut = std::move(places);
    currentIndexPartern = placeIndex;
    if (parternCanPut) parternCanPut->at(placeIndex) = false;
    Tween::Move(Object(), AtOwnHeight(destination), kFlightTime)
        .With(Ease::OutQuad)
        .Then({this, &ElementalSpiritController::SetUpFire});
}

void ElementalSpiritController::SetUpFire() {
    if (!isInstalled || state == State::fire) return;
    Enter(State::fire);
    for (const auto& gun : gunController) gun->SetUpShot();
    CallAfter(timeShot, {this, &ElementalSpiritController::SetUpDisappear});
}

void ElementalSpiritController::SetUpDisappear() {
    if (!isInstalled || state == State::disappear) return;
    Enter(State::disappear);
    FreePlace();
    for (const auto& gun : gunController) gun->SetUpStopShot();
    // Created before the move, so the effect appears where the spirit was fighting.
    if (EffectManager* effects = EffectManager::GetInstance()) effects->CreateEffect(effectDisappear, Position());
    SetPosition(AtOwnHeight(posStart));
    // The disappear state lasts only for this call; the spirit is parked again by now.
    state = State::none;
}

// Ends the flight or the firing time of the state before.
void ElementalSpiritController::Enter(State next) {
    state = next;
    Tween::StopAll(Object());
    CancelCalls();
}

void ElementalSpiritController::FreePlace() {
    // Emptying the pointer makes a second call harmless; otherwise it could free a place that
    // another spirit has taken since.
    if (const Places places = std::exchange(parternCanPut, nullptr)) places->at(currentIndexPartern) = true;
}

Vec3 ElementalSpiritController::AtOwnHeight(Vec2 fieldPoint) const {
    // The field point's y becomes the world's z: (3, 5) at height 2 gives (3, 2, 5).
    return {fieldPoint.x, Position().y, fieldPoint.y};
}
