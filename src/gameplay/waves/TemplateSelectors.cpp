/*
 * Turns a template entry into the one that is really to be created. ResolveTemplate looks for a
 * selector on the entry, lets it pick by league or at random, and repeats this on the pick until
 * it carries neither. Validate rejects the empty lists and the unsorted leagues that the picking
 * could not handle.
 */
#include "gameplay/waves/TemplateSelectors.h"

#include <algorithm>
#include <stdexcept>

#include "core/helpers/List_Extension.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(SelectTemplateBasedOnStoryMap, FIELDS(templates));
REGISTER_COMPONENT(SelectRandomTemplate, FIELDS(templates));

namespace {

constexpr const char* kNoEntries = "listPrefabInfo is null";

}  // namespace

Template SelectTemplateBasedOnStoryMap::SelectTemplate(int storyMapIndex) const {
    // Searched from the back, the first entry not above the league is the one in force: with
    // entries for 0, 3 and 6, league 5 gets the one for 3.
    const auto latest = std::find_if(templates.rbegin(), templates.rend(),
                                     [&](const auto& entry) { return entry.storyMapIndex <= storyMapIndex; });
    // A league below the first entry's, or an entry without a template, falls back to the first
    // entry.
    if (latest != templates.rend() && latest->objectTemplate) return latest->objectTemplate;
    Log::Error("Can't find prefab with storyMapIndex ={}, use prefab at position 0", storyMapIndex);
    return templates.front().objectTemplate;
}

void SelectTemplateBasedOnStoryMap::Validate() const {
    if (templates.empty()) throw std::invalid_argument(kNoEntries);
    if (!std::ranges::is_sorted(templates, {}, &TemplateAndStoryMapIndex::storyMapIndex)) {
        throw std::invalid_argument("the leagues must be in rising order");
    }
}

Template SelectRandomTemplate::SelectTemplate() const { return List_Extension::GetRandom(templates); }

void SelectRandomTemplate::Validate() const {
    if (templates.empty()) throw std::invalid_argument(kNoEntries);
}

Template ResolveTemplate(Template entry, int storyMapIndex) {
    // The league selector wins if an entry carries both.
    if (const auto* byLeague = entry.Get<SelectTemplateBasedOnStoryMap>()) {
        return ResolveTemplate(byLeague->SelectTemplate(storyMapIndex), storyMapIndex);
    }
    const auto* byChance = entry.Get<SelectRandomTemplate>();
    return byChance ? ResolveTemplate(byChance->SelectTemplate(), storyMapIndex) : entry;
}
