// A range that designers give wherever a number is left to chance. Written `[2, 3]`.
#pragma once

#include <boost/describe.hpp>

struct RandomValue {
    float min = 0;
    float max = 0;

    // Uniform, both ends included.
    float Draw() const;
    // The same draw with its fraction cut off, so (2, 3) nearly always gives 2.
    int DrawWhole() const;
};
BOOST_DESCRIBE_STRUCT(RandomValue, (), (min, max))
