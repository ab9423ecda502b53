/*
 * Alternates hops and shots in one routine, which sets the animator's trigger after each hop and
 * then waits until the animation's event calls Shot, which raises fired. A dash, whether already
 * on at Run or begun later, replaces the hopping with one straight tween off the field. Install
 * joins the callback receivers and ResetData leaves them, so the two must stay paired.
 */
#include "combat/bosses/MiniBoss01Controller.h"

#include "combat/bullets/FieldSteering.h"
#include "combat/enemies/EnemyRules.h"
#include "combat/guns/GunControler.h"
#include "combat/guns/variants/GunNormalControler.h"
#include "combat/guns/variants/GunSpreadControler.h"
#include "core/helpers/Animator_Extension.h"
#include "engine/animation/Animator.h"
#include "engine/routines/NextEvent.h"
#include "engine/scene/Registration.h"
#include "gameplay/waves/WaveManagerInfo.h"

REGISTER_COMPONENT(MiniBoss01Controller,
                   FIELDS(gunController, additionalSpeed, rdRangeMoveX, rdRangeMoveY, baseIntroSpeed, baseMoveSpeed,
                          percentIncreaseMoveSpeedPerLevel),
                   ACTIONS(Shot));

void MiniBoss01Controller::Install(int newHpLevel, int newAtkLevel) {
    IMiniBossController::Install(newHpLevel, newAtkLevel);
    introSpeed = ScaledByLevel(baseIntroSpeed, percentIncreaseMoveSpeedPerLevel, atkLevel);
    speed = ScaledByLevel(baseMoveSpeed, percentIncreaseMoveSpeedPerLevel, atkLevel);
    InstallGun(*gunController, additionalSpeed);
    JoinCallbackReceivers();
}

void MiniBoss01Controller::Run() {
    // A second Run would start another hopping routine beside the first.
    if (state != State::none) return;
    state = State::move;
    PlaceAboveField(kBossStartAboveField);
    if (WaveManagerInfo::Current().isUsingSpeedUp) {
        RushOffField();
    } else {
        hopping = StartRoutine(HopAbout());
    }
    StartRoutine(CheckForCanBeDamaged());
}

Routine MiniBoss01Controller::HopAbout() {
    // Only the first hop uses introSpeed; speed is read again before each later one.
    for (float hopSpeed = introSpeed;; hopSpeed = speed) {
        co_await MoveToRandomPoint(rdRangeMoveX, rdRangeMoveY, hopSpeed);
        animator->SetTrigger("Shot");
        co_await NextEvent(fired);
    }
}

void MiniBoss01Controller::Validate() const {
    IMiniBossController::Validate();
    if (!animator) throw std::invalid_argument("a mini-boss needs its animator");
    Animator_Extension::RequireEvent(*animator, "Shot", "Shot");
    // Other kinds, or a spread that is not turned, would fire up the screen.
    const GunControler* gun = gunController.Get();
    const auto* normal = dynamic_cast<const GunNormalControler*>(gun);
    // The exact type is compared, so a gun derived from GunSpreadControler is refused.
    const bool isSpread = gun && typeid(*gun) == typeid(GunSpreadControler);
    // The remainder brings the difference into -180 to 180, so a heading of -180 passes as well as
    // 180: -360 becomes 0. Less than one degree of error is let through.
    const bool facesDown = gun && std::abs(std::remainder(HeadingOf(gun->Object().Rotation()) - 180, 360.0f)) < 1;
    if (!((normal && typeid(*normal) == typeid(GunNormalControler) && (normal->orientate || facesDown)) ||
          (isSpread && facesDown))) {
        throw std::invalid_argument(
            "gunController must be an aimed normal gun, or a normal gun or spread turned 180 degrees");
    }
}

void MiniBoss01Controller::Shot() {
    gunController->SetUpShot();
    fired();
}

void MiniBoss01Controller::OnChangeWhenShipStartUseSpeedUp() {
    // Ignored in any other state, such as before Run.
    if (state == State::move) RushOffField();
}

void MiniBoss01Controller::RushOffField() {
    const WaveManagerInfo& field = WaveManagerInfo::Current();
    // Ended before the tweens are, or the routine could start another hop against the rush.
    hopping.Stop();
    Tween::StopAll(Object());
    // A field that has been brought to a stand would never carry it off.
    speed = std::max(speed, field.scrollingSpeed());
    // Distance over speed gives the time: 12 units at 4 take 3 seconds. The raised speed stays
    // until the next Install works it out anew.
    Tween::MoveZ(Object(), field.posYEndOfWave, std::abs(Position().z - field.posYEndOfWave) / speed)
        .Then({this, &MiniBoss01Controller::DestroyEnemy});
}

void MiniBoss01Controller::ResetData() {
    IMiniBossController::ResetData();
    LeaveCallbackReceivers();
    gunController->Reset();
}
