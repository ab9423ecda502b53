// The one mechanism behind every named tween of this folder. A tween is a routine that does nothing until it is
// started or awaited, reports a value at each step, and ends one step after it has reported the end value. It keeps a
// reference to its curve, which must outlive it as the shared curves do.
#pragma once

#include <functional>

#include "core/tweening/Interpolation.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"

namespace TweeningExtension2 {

template <class T>
using OnChange = std::function<void(T)>;
using Curve = const Interpolation&;

enum class TweenClock { gameTime, unscaledTime, fixedStep };

// Reports progress, which passes 1 at the last step.
Routine RunProgress(float duration, TweenClock clock, OnChange<float> onProgress);

// The value at progress t. An overshooting curve carries it beyond the ends.
template <class T>
T Blend(T start, T end, float t, Curve interpolation) {
    const float eased = interpolation.Apply(Clamp01(t));
    return eased == 1 ? end : start + (end - start) * eased;
}

// Components that are equal in `start` and `end` stay put, which is how a tween moves only some of them.
template <class T>
Routine RunTween(T start, T end, float duration, OnChange<T> callbackOnChange, Curve interpolation,
                 TweenClock clock = TweenClock::gameTime) {
    return RunProgress(duration, clock,
                       [=, curve = &interpolation](float t) { callbackOnChange(Blend(start, end, t, *curve)); });
}

}  // namespace TweeningExtension2
