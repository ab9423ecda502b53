// A gun's records for each bullet level, level 1 first. In data, an entry starts from the one before it, and
// `levels: 10` makes it stand for ten levels, so that a long table is a few lines.
#pragma once

#include <vector>

#include "combat/bullets/BulletElement.h"

struct BulletType {
    ElementSprite bulletElementSprite;
    ElementSprite effShot;  // The muzzle effect.
    float damage = 0;
    float criticalChance = 0;
    float sizeOfBulletIncrease = 0;
    float armorPierceDamage = 1;
};
BOOST_DESCRIBE_STRUCT(BulletType, (),
                      (bulletElementSprite, effShot, damage, criticalChance, sizeOfBulletIncrease, armorPierceDamage))

struct BulletParticleType {
    ElementBulletParticle bulletElement;
    float damage = 0;
    int numBullletShotPerSecond = 20;
    float criticalChance = 0;
    float sizeOfBullet = 0;
    float armorPierceDamage = 1;
};
BOOST_DESCRIBE_STRUCT(BulletParticleType, (),
                      (bulletElement, damage, numBullletShotPerSecond, criticalChance, sizeOfBullet, armorPierceDamage))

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
