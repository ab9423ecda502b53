// The popups that ask the player to invite friends and to rate the game.
#pragma once

#include "core/catalogues/DataObject.h"
#include "engine/scene/Template.h"

struct DataReminder : DataObject<DataReminder> {
    static constexpr const char* kAssetName = "ListReminder";
    static DataReminder Read(const DataNode& node);

    Template inviteFriendTemplate;
    Template rateTemplate;
};
