#include "combat/ship/variants/PcPlayer00Controller.h"

#include <charconv>

#include "core/analytics/FirebaseInit.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(PcPlayer00Controller);
REGISTER_COMPONENT(PcPlayer00CheckCollider);

namespace {

// A value that is no whole number spares the ship, instead of falling back on the default.
bool CanDieByCrate() {
    const std::string& text = FirebaseInit::GetValueRemoteConfig(FirebaseRemoteConfigKey::kDieByCrateBox);
    const char* end = text.data() + text.size();
    int value = 0;
    return std::from_chars(text.data(), end, value).ptr == end && value == 1;
}

}  // namespace

void PcPlayer00CheckCollider::XuLyVaCham(Shape& other) {
    if (other.HasTag("Item")) {
        pcPlayerController->OnCollectDrone(other.Object());
    } else if (IsLethal(other) || (other.HasTag("Crate") && CanDieByCrate())) {
        pcPlayerController->hits().SetUpHit(&other);
    }
}
