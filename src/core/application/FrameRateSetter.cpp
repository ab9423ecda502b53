/*
 * Hands desiredFPS to the engine at start; Validate throws when the rate is zero or negative.
 */
#include "core/application/FrameRateSetter.h"

#include "engine/Engine.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(FrameRateSetter, FIELDS(desiredFPS));

void FrameRateSetter::Validate() const {
    if (desiredFPS <= 0) throw std::invalid_argument("desiredFPS must be above zero");
}

void FrameRateSetter::OnStart() { Engine::SetTargetFrameRate(desiredFPS); }
