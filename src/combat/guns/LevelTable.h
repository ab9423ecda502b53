// A gun's records for each bullet level, level 1 first. In data, an entry starts from the one before it, and
// `levels: 10` makes it stand for ten levels, so that a long table is a few lines.
#pragma once

#include <vector>

#include "combat/bullets/BulletElement.h"

struct Zorv_DefaultParameterInfo;

// What one hit does at a level, for bullets and particles alike.
struct LevelDamage {
    float damage = 0;
    float criticalChance = 0;  // Percent.
    float armorPierceDamage = 1;

    void TakeDamageValues(const Zorv_DefaultParameterInfo& parameters, int level);
};
BOOST_DESCRIBE_STRUCT(LevelDamage, (), (damage, criticalChance, armorPierceDamage))

struct BulletType : LevelDamage {
    ElementSprite bulletElementSprite;
    ElementSprite effShot;  // The muzzle effect.
    float sizeOfBulletIncrease = 0;
};
BOOST_DESCRIBE_STRUCT(BulletType, (LevelDamage), (bulletElementSprite, effShot, sizeOfBulletIncrease))

struct BulletParticleType : LevelDamage {
    ElementBulletParticle bulletElement;
    int numBullletShotPerSecond = 20;
    float sizeOfBullet = 0;  // Also the spacing of a row of streams.
};
BOOST_DESCRIBE_STRUCT(BulletParticleType, (LevelDamage), (bulletElement, numBullletShotPerSecond, sizeOfBullet))

template <class Level>
struct LevelTable : std::vector<Level> {
    int Count() const { return static_cast<int>(this->size()); }
    bool Has(int level) const { return level >= 1 && level <= Count(); }
    Level& AtLevel(int level) { return this->at(level - 1); }
    const Level& AtLevel(int level) const { return this->at(level - 1); }
};

template <class Level>
struct Reader<LevelTable<Level>> {
    static void Read(const DataNode& node, LevelTable<Level>& table);
};
