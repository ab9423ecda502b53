// The easing curves of tweens and animation keys.
#pragma once

#include <boost/describe/enum.hpp>

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce)
// clang-format on

// Maps progress in 0..1 to an eased value that starts at exactly 0 and ends at exactly 1.
float Eased(Ease ease, float progress);
