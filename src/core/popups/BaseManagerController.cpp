/*
 * Makes the carrier object on the first call; Host is there to make the singleton's
 * InstanceOnDemand callable from here.
 */
#include "core/popups/BaseManagerController.h"

#include "core/Singleton.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(BaseManagerInstance);

namespace {

struct Host : Singleton<BaseManagerInstance> {
    using Singleton::InstanceOnDemand;
};

}  // namespace

BaseManagerInstance& BaseManagerController::Instance() { return Host::InstanceOnDemand("UI Controller"); }
