#include "combat/ship/variants/PcPlayer00Controller.h"

#include "core/Constant.h"
#include "core/analytics/FirebaseInit.h"
#include "engine/core/ParseNumber.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(PcPlayer00Controller);
REGISTER_COMPONENT(PcPlayer00CheckCollider);

namespace {

// A value that is no whole number spares the ship, instead of falling back on the default.
bool CanDieByCrate() {
    return ParseNumber<int>(FirebaseInit::GetValueRemoteConfig(FirebaseRemoteConfigKey::kDieByCrateBox)) == 1;
}

}  // namespace

void PcPlayer00CheckCollider::XuLyVaCham(Shape& other) {
    if (other.HasTag(Constant::tagItem)) {
        pcPlayerController->OnCollectDrone(other.Object());
    } else if (IsLethal(other) || (other.HasTag(Constant::tagCrate) && CanDieByCrate())) {
        pcPlayerController->hits().SetUpHit(&other);
    }
}
