#include "devtools/showcases/LeaguePrizeController.h"

#include <boost/algorithm/string/case_conv.hpp>

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(LeaguePrizeItemController, FIELDS(imageDiamond, imageCoin, textPosition, textPrize));
REGISTER_COMPONENT(LeaguePrizeController, FIELDS(imageIcon, textName, panelItems), ACTIONS(OnClickButtonClose));

void LeaguePrizeItemController::SetData(const League::Prize& prize, int index) {
    const auto [first, last] = League::listPositions.at(index);
    textPosition->text = first < last ? fmt::format("{} ~ {}", first, last) : std::to_string(first);
    textPrize->text = std::to_string(prize.prizeValue);
    imageDiamond->SetActive(prize.typePrize == League::Prize::PrizeType::Diamond);
    imageCoin->SetActive(prize.typePrize == League::Prize::PrizeType::Mineral);
}

void LeaguePrizeController::SetData(const League& league) {
    if (league.bossIcon) imageIcon->sprite = league.bossIcon;
    textName->text = boost::to_upper_copy(std::string(boost::describe::enum_to_string(league.typeLeague, "")));
}

void LeaguePrizeManager::DoShow(const League& league) {
    Controller().SetActive(false);
    Controller().SetData(league);
}
