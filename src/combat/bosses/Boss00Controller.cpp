/*
 * Fires the middle gun at each blow; the base treats that gun as optional, so Validate refuses a
 * boss without it.
 */
#include "combat/bosses/Boss00Controller.h"

#include <stdexcept>

#include "combat/guns/GunControler.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Boss00Controller);

void Boss00Controller::Validate() const {
    RoamingBossController::Validate();
    if (!gunOnMiddleControler) throw std::invalid_argument("this kind of boss needs its gunOnMiddleControler");
}

void Boss00Controller::Shot() { gunOnMiddleControler->SetUpShot(); }
