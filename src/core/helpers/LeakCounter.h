// The tallies of the developers' leak detector: how many objects are alive, in all and under each name.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct LeakCounter {
    int allCounters = 0;
    std::map<std::string, int> objectInstances;
    std::vector<std::pair<std::string, int>> sortedObjectInstances;
};
