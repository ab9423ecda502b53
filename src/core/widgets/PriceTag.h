// Shows a price as its currency's icon and an amount, for the shops, the hangar and the drone screens.
#pragma once

class Image;
class Text;
struct PriceInfo;

void ShowPrice(const PriceInfo& price, Image& currencyIcon, Text& amount);
