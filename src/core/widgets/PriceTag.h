// Shows a price as its currency's icon and an amount, for the shops, the hangar and the drone screens.
#pragma once

#include <string>

class Image;
class Text;
struct PriceInfo;

// What a price reads as: the amount, or "Free" for nothing.
std::string PriceText(int value);
void ShowPrice(const PriceInfo& price, Image& currencyIcon, Text& amount);
