/*
 * Reads the loading tips and refuses an empty list, so a catalogue from Read has a tip to show.
 */
#include "core/catalogues/DataTipList.h"

#include "engine/data/Reader.h"

DataTipList DataTipList::Read(const DataNode& node) {
    node.AllowOnly({"listTip"});
    DataTipList list;
    ReadInto(node.Require("listTip"), list.listTip);
    if (list.listTip.empty()) node.Fail("needs at least one tip");
    return list;
}
