// Pets (drones, on screen): their rarities, their kinds of attack, the pets themselves and the eggs they hatch from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/PriceInfo.h"
#include "data/config/Zorv_IBulletElementInfo.h"
#include "data/config/Zorv_IPetAbilityInfo.h"
#include "engine/scene/Template.h"

// Ties together what a pet is, how it attacks, what it can learn and which egg can produce it. The
// structs refer to each other by enum value, not by pointer: a pet names its rarity and attack
// kind, and an egg's pool names pets. The weapon parameters are the exception, held through a
// shared base pointer whose concrete kind varies by pet. Two draws run on this data, one for the
// skill gained in a combination and one for the pet that an egg gives.
struct Zorv_IParameterInfo;

struct Zorv_IPetTypeInfo {
    enum class Type { Common, Rare, Legendary };
    // Nested enums are described inside the struct, where their names are in scope; Boost.Describe
    // needs this list to turn a value into its name.
    BOOST_DESCRIBE_NESTED_ENUM(Type, Common, Rare, Legendary)

    Type myType = Type::Common;
    Sprite myAvatar;
    std::string myName;
    std::string myDescription;
};
BOOST_DESCRIBE_STRUCT(Zorv_IPetTypeInfo, (), (myType, myAvatar, myName, myDescription))

struct Zorv_IBasicAttackInfo {
    enum class Type {
        none,
        normal,
        pursue,
        explosion,
        doubleBullet,
        laser,
        penetration,
        freeze,
        item,
        copy,
        shield,
        learnerDualGun,
        learnerDoubleScore,
        learnerMagnetic,
        learnerHyperDash
    };
    // Keep this in step with the enum above: an enumerator that is missing here still compiles but
    // has no described name.
    BOOST_DESCRIBE_NESTED_ENUM(Type, none, normal, pursue, explosion, doubleBullet, laser, penetration, freeze, item,
                               copy, shield, learnerDualGun, learnerDoubleScore, learnerMagnetic, learnerHyperDash)

    Type myType = Type::none;
    Sprite myAvatar;
    std::string myName;
    std::string myDescription;
};
BOOST_DESCRIBE_STRUCT(Zorv_IBasicAttackInfo, (), (myType, myAvatar, myName, myDescription))

struct Zorv_IPetInfo {
    static constexpr bool kAmountsOnly = true;
    // clang-format off
    enum class NameOfPet {
        // Takes the value 0, which shifts the rest by one: pet000 is 1 and pet013 is 14.
        // Converting the number in a name straight to the enum would give the pet before it.
        unknown,
        pet000, pet001, pet002, pet003, pet004, pet005, pet006, pet007, pet008, pet009, pet010,
        pet011, pet012, pet013, pet014, pet015, pet016, pet017, pet018, pet019, pet020, pet021,
        pet022, pet023, pet024, pet025, pet026, pet027, pet028, pet029, pet030, pet031, pet032,
        pet033, pet034, pet035, pet036, pet037, pet038, pet039, pet040,
    };
    // clang-format on
    BOOST_DESCRIBE_NESTED_ENUM(NameOfPet, unknown, pet000, pet001, pet002, pet003, pet004, pet005, pet006, pet007,
                               pet008, pet009, pet010, pet011, pet012, pet013, pet014, pet015, pet016, pet017, pet018,
                               pet019, pet020, pet021, pet022, pet023, pet024, pet025, pet026, pet027, pet028, pet029,
                               pet030, pet031, pet032, pet033, pet034, pet035, pet036, pet037, pet038, pet039, pet040)

    Zorv_IPetTypeInfo::Type typePet = Zorv_IPetTypeInfo::Type::Common;
    // Stays `unknown` until it is set, the same value that an egg with an empty pool returns.
    NameOfPet nameOfPet = NameOfPet::unknown;
    std::string myName;
    std::string myDescription;
    std::string mySpecialAbility;
    bool canEnable = false;
    Template objectTemplate;
    int maxBulletLevel = 0;
    // `none` is an enumerator in its own right, so a pet without a basic attack needs no separate
    // flag.
    Zorv_IBasicAttackInfo::Type basicAtkType = Zorv_IBasicAttackInfo::Type::none;
    Zorv_IBulletElementInfo::Type defaultBulletElement = Zorv_IBulletElementInfo::Type::neutral;
    // Null until it is set, and copies of this struct share one set. The type is only declared in
    // this header, so code that reads or casts the set must include its full definition.
    std::shared_ptr<Zorv_IParameterInfo> basicParameterInfo;
    PriceInfo sellPriceInfo;
    // Must hold at least one row for a real draw; an empty pool is reported and yields
    // applyFireElement.
    std::vector<PetAbilityTypeCanCreate> poolAbilities;

    // Draws afresh on each call, so keep the result if it is needed twice.
    Zorv_IPetAbilityInfo::Type GetNewPetAbilityWhenCombinePet() const;
    void Validate() const;
};
// basicParameterInfo is described as a pointer to the base. Which struct lies behind it is settled
// by the `type` text in ReadVariant, not by this list.
BOOST_DESCRIBE_STRUCT(Zorv_IPetInfo, (),
                      (typePet, nameOfPet, myName, myDescription, mySpecialAbility, canEnable, objectTemplate,
                       maxBulletLevel, basicAtkType, defaultBulletElement, basicParameterInfo, sellPriceInfo,
                       poolAbilities))

struct NameOfPetCanCreate {
    // A row left at this default can be drawn like another, and the egg would then give `unknown`.
    Zorv_IPetInfo::NameOfPet nameOfPet = Zorv_IPetInfo::NameOfPet::unknown;
    float weight = 0;
};
BOOST_DESCRIBE_STRUCT(NameOfPetCanCreate, (), (nameOfPet, weight))

struct Zorv_IResourcePetEggInfo {
    PriceInfo priceInfo;
    // The same pet may stand in more than one row, as nothing in the struct makes the names
    // unique.
    std::vector<NameOfPetCanCreate> poolPetCanCreate;

    // Returns only the name; creating the pet and paying `priceInfo` are left to the caller.
    Zorv_IPetInfo::NameOfPet GetRandomNameOfPet() const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Zorv_IResourcePetEggInfo, (), (priceInfo, poolPetCanCreate))
