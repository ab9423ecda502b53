/*
 * Rewrites the template lists of the placeholders in the listed patterns, dropping unwanted and
 * repeated entries, destroying placeholders left with none and then relinking each pattern.
 */
#include "gameplay/waves/RemoveAllItemAndSurvivor.h"

#include <algorithm>

#include "combat/enemies/monsters/CollectableDrone.h"
#include "engine/scene/Registration.h"
#include "gameplay/items/ItemControler.h"
#include "gameplay/waves/WavePatternController.h"
#include "gameplay/waves/WavePlaceHolder.h"

REGISTER_COMPONENT(RemoveAllItemAndSurvivor, FIELDS(wavePatternControllers, crateBox), ACTIONS(Remove));

void RemoveAllItemAndSurvivor::Remove() {
    for (WavePatternController* pattern : wavePatternControllers) {
        for (WavePlaceHolder* holder : pattern->monsters) {
            std::vector<Template> kept;
            for (Template entry : holder->templates) {
                if (!IsUnwanted(entry) && std::ranges::find(kept, entry) == kept.end()) kept.push_back(entry);
            }
            holder->templates = kept;
            if (kept.empty()) holder->Object().DestroyNow();
        }
        // This clears and refills the list that the loop above walks, so it has to wait until that
        // loop has ended.
        pattern->LinkAllMonsters();
    }
}

bool RemoveAllItemAndSurvivor::IsUnwanted(Template entry) const {
    const ItemControler* item = entry.Get<ItemControler>();
    // An empty entry goes too, while an item goes only if its id is a gun's.
    return !entry || entry == crateBox || entry.Get<CollectableDrone>() || (item && IsGun(item->id));
}
