/*
 * Reads the two reminder templates; unlike the list catalogues, it fetches its keys with Get
 * rather than Require.
 */
#include "core/catalogues/DataReminder.h"

#include "engine/data/Reader.h"

DataReminder DataReminder::Read(const DataNode& node) {
    node.AllowOnly({"inviteFriendTemplate", "rateTemplate"});
    DataReminder reminders;
    reminders.inviteFriendTemplate = node.Get<Template>("inviteFriendTemplate");
    reminders.rateTemplate = node.Get<Template>("rateTemplate");
    return reminders;
}
