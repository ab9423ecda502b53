// The battle's meteor settings, which the battle manager holds.
#pragma once

#include <boost/describe/class.hpp>

struct MeteorManagerInfo {
    float xMinOfMeteor = 0;  // the range of a random lane
    float xMaxOfMeteor = 0;
    float timeToMeteorActive = 0;  // seconds of warning
};
BOOST_DESCRIBE_STRUCT(MeteorManagerInfo, (), (xMinOfMeteor, xMaxOfMeteor, timeToMeteorActive))
