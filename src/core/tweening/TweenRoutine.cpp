/*
 * Advances progress on the chosen clock, reporting before it waits, so the first report already
 * includes one step.
 */
#include "core/tweening/TweenRoutine.h"

#include "engine/core/Time.h"

namespace TweeningExtension2 {
namespace {

float StepLength(TweenClock clock) {
    if (clock == TweenClock::fixedStep) return Time::kFixedStep;
    return clock == TweenClock::unscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

}  // namespace

Routine RunProgress(float duration, TweenClock clock, OnChange<float> onProgress) {
    for (float t = 0; t < 1;) {
        // A duration of zero or less finishes in a single report of 1 and avoids the division.
        t += duration > 0 ? StepLength(clock) / duration : 1;
        onProgress(t);
        if (clock == TweenClock::fixedStep) {
            co_await FixedStep();
        } else {
            co_await NextFrame();
        }
    }
}

}  // namespace TweeningExtension2
