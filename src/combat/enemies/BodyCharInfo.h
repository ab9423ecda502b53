// An enemy's footprint, by which the on-field test and the guns' targeting know it.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Math.h"

struct BodyCharInfo {
    Vec2 sizeOnCamera{1};  // Along X and Z.
    Vec2 centerPos{0};     // Shifts the box for targeting only.
};
BOOST_DESCRIBE_STRUCT(BodyCharInfo, (), (sizeOnCamera, centerPos))
