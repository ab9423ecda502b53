// The tips of the loading screen. There is at least one.
#pragma once

#include <string>
#include <vector>

#include "core/catalogues/DataObject.h"

struct DataTipList : DataObject<DataTipList> {
    static constexpr const char* kAssetName = "ListTip";
    static DataTipList Read(const DataNode& node);

    std::vector<std::string> listTip;
};
