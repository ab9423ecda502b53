/*
 * Fills a reward cell from a reward's item and quantity.
 */
#include "core/widgets/RewardCellController.h"

#include "data/config/Zorv_RewardDetail.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(RewardCellController, FIELDS(imgReward, txtQuantity));

void RewardCellController::SetData(const Zorv_RewardDetail& reward) {
    const Zorv_IItemInfo* item = reward.myInfo();
    // With no item the icon is cleared, so a reused cell does not keep the last one; the quantity
    // still shows.
    imgReward->sprite = item ? item->icon : Sprite{};
    txtQuantity->text = std::to_string(reward.quantity);
}
