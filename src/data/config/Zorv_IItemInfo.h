// How a thing that can be granted is shown: its name and icon in reward cells and shops.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/render/Sprite.h"

struct Zorv_IItemInfo {
    enum class NameOfItem { Mineral = 0, Diamond = 1, Energy = 2, Exp = 3, Drone_00 = 100 };
    BOOST_DESCRIBE_NESTED_ENUM(NameOfItem, Mineral, Diamond, Energy, Exp, Drone_00)
    enum class Type { Resources, Drone };

    NameOfItem nameOfItem = NameOfItem::Mineral;
    std::string nameInGame;
    Sprite icon;

    Type itemType() const { return nameOfItem >= NameOfItem::Drone_00 ? Type::Drone : Type::Resources; }
};
BOOST_DESCRIBE_STRUCT(Zorv_IItemInfo, (), (nameOfItem, nameInGame, icon))

// The icons shown beside prices.
struct CommonSprites {
    Sprite mineral;
    Sprite diamond;
};
BOOST_DESCRIBE_STRUCT(CommonSprites, (), (mineral, diamond))
