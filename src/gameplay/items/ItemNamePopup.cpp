/*
 * Writes the item's name into the caption and gives its follower the item to stay with.
 */
#include "gameplay/items/ItemNamePopup.h"

#include "engine/scene/Registration.h"
#include "engine/text/WorldText.h"
#include "gameplay/effects/visuals/TransformFollower.h"

REGISTER_COMPONENT(ItemNamePopup, FIELDS(transformFollower, richTextLabel));

void ItemNamePopup::Show(const std::string& name, SceneObject& item) {
    richTextLabel->text = name;
    transformFollower->transformToFollow = &item;
}
