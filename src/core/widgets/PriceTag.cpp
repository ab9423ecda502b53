/*
 * Writes a price into an icon and a text that the caller owns.
 */
#include "core/widgets/PriceTag.h"

#include "data/config/Zorv_GameInfomation.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"

// 250 reads as "250", while 0 and negative values read as "Free".
std::string PriceText(int value) { return value > 0 ? std::to_string(value) : "Free"; }

void ShowPrice(const PriceInfo& price, Image& currencyIcon, Text& amount) {
    const CommonSprites& icons = GameInfo().commonSprites;
    // Any currency other than Diamond gets the mineral icon.
    currencyIcon.sprite = price.currency == PriceInfo::Currency::Diamond ? icons.diamond : icons.mineral;
    amount.text = PriceText(price.value);
}
