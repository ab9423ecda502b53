// The battle's list of the enemies that guns may aim at, oldest first. Enemies enter it as they leave their pools, so
// some are still inactive, waiting for their turn in a wave.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

class EnemyControler;

class EnemyContainer {
public:
    void InitData() { listEnemies.clear(); }
    void AddEnemy(EnemyControler* enemy);
    void RemoveEnemy(const EnemyControler* enemy);

    std::vector<Handle<EnemyControler>> listEnemies;
};
