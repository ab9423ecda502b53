// Enumerations that both the configuration and the battle speak of. They live here so that data/ includes nothing of
// gameplay/ or combat/.
#pragma once

#include <boost/describe.hpp>

BOOST_DEFINE_ENUM_CLASS(WaveType, Zombie, Bonus, MiniBoss, Boss)

// What a character is made of, which decides the bonus of a bullet's element against it.
BOOST_DEFINE_ENUM_CLASS(CharacterElement, normal, fire, ice, steel)

BOOST_DEFINE_ENUM_CLASS(IDBoss, boss00, boss01, boss02, boss03, boss04, boss05, boss06, boss07)

// A pick-up gun draws as many passive skills as its rarity's number.
BOOST_DEFINE_ENUM_CLASS(GunRarity, Normal, Rare, Epic, Legendary)
