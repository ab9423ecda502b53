#include "combat/guns/LevelTable.h"

#include "data/config/Zorv_IParameterInfo.h"
#include "engine/data/Reader.h"

void LevelDamage::TakeDamageValues(const Zorv_DefaultParameterInfo& parameters, int level) {
    damage = parameters.GetDamageAtLevel(level);
    criticalChance = parameters.GetCriticalChanceAtLevel(level);
    armorPierceDamage = parameters.GetArmorPierceDamageAtLevel(level);
}

template <class Level>
void Reader<LevelTable<Level>>::Read(const DataNode& node, LevelTable<Level>& table) {
    table.clear();
    Level level;
    for (const DataNode& entry : node.Items()) {
        const int count = entry.Get<int>("levels", 1);
        if (count < 1) entry.Fail("must stand for at least one level");
        ReadInto(entry.Without("levels"), level);
        table.insert(table.end(), count, level);
    }
}

template struct Reader<LevelTable<BulletType>>;
template struct Reader<LevelTable<BulletParticleType>>;
