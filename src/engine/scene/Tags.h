// The roles that objects are tagged with. Contacts, targeting and look-ups compare tags as plain text, so a tag that
// is misspelt in data would match nothing and say nothing; reading one checks it against the roles made known here.
// The engine knows "MainCamera", and the game adds its own from a static initialiser.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataNode.h"

class Tags {
public:
    static bool Add(std::span<const char* const> names);
    // The empty tag, which is no role, is known too.
    static bool IsKnown(std::string_view name);
    // Fails at `node` unless its text is a known tag.
    static void Check(const DataNode& node);
};

// A field of tags, each checked as it is read.
struct TagList : std::vector<std::string> {};

template <>
struct Reader<TagList> {
    static void Read(const DataNode& node, TagList& tags);
};
