/*
 * Turns a data node into one of the concrete parameter sets and works out a set's values for a
 * level. ReadVariant picks the class from the node's text, ReadAs builds it, and the per-level
 * getters share one linear formula.
 */
#include "data/config/Zorv_IParameterInfo.h"

#include "engine/data/Reader.h"

namespace {

// Level 1 gives `basic` itself: 10 with an additional 2 gives 10 at level 1 and 14 at level 3.
// Nothing is clamped, so level 0 would give 8.
float AtLevel(float basic, float additional, int level) { return basic + static_cast<float>(level - 1) * additional; }

template <class Variant>
std::shared_ptr<Zorv_IParameterInfo> ReadAs(const DataNode& node) {
    // `type` is the selector and no field of any variant, so it is taken out before the rest is
    // read as the struct.
    return std::make_shared<Variant>(node.Without("type").As<Variant>());
}

}  // namespace

// The match is on the exact class name, so a new kind needs a line here as well as its struct.
std::shared_ptr<Zorv_IParameterInfo> Zorv_IParameterInfo::ReadVariant(const DataNode& node) {
    const DataNode& type = node.Require("type");
    if (type.Text() == "Zorv_DefaultParameterInfo") return ReadAs<Zorv_DefaultParameterInfo>(node);
    if (type.Text() == "Zorv_PetLearnerParameterInfo") return ReadAs<Zorv_PetLearnerParameterInfo>(node);
    if (type.Text() == "Zorv_Parameter_Pet13_Info") return ReadAs<Zorv_Parameter_Pet13_Info>(node);
    if (type.Text() == "Zorv_Parameter_Pet28_Info") return ReadAs<Zorv_Parameter_Pet28_Info>(node);
    if (type.Text() == "Zorv_Parameter_Pet29_Info") return ReadAs<Zorv_Parameter_Pet29_Info>(node);
    if (type.Text() == "Zorv_Parameter_Pet32_Info") return ReadAs<Zorv_Parameter_Pet32_Info>(node);
    // No return follows, so this call has to leave the function by itself.
    type.Fail("'" + type.Text() + "' is not a kind of parameter set");
}

float Zorv_DefaultParameterInfo::GetDamageAtLevel(int level) const {
    return AtLevel(basicDamage, additionalDamage, level);
}

float Zorv_DefaultParameterInfo::GetArmorPierceDamageAtLevel(int level) const {
    return AtLevel(basicArmorPierceDamage, additionalArmorPierceDamage, level);
}

float Zorv_DefaultParameterInfo::GetCriticalChanceAtLevel(int level) const {
    return AtLevel(basicCriticalChance, additionalCriticalChance, level);
}

float Zorv_DefaultParameterInfo::GetAtkSppedAtLevel(int level) const {
    // Reads the basic and additional pair; the plain `atkSpped` field plays no part.
    return AtLevel(basicAtkSpped, additionalAtkSpped, level);
}

float Zorv_DefaultParameterInfo::GetSizeBulletAtLevel(int level) const {
    return AtLevel(basicSizeOfBullet, additionalSizeOfBullet, level);
}
