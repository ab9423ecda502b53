/*
 * Appends new enemies and erases in place, which keeps the order of age; removing an unlisted
 * enemy does nothing.
 */
#include "combat/enemies/EnemyContainer.h"

#include <algorithm>

#include "combat/enemies/EnemyControler.h"

void EnemyContainer::AddEnemy(EnemyControler* enemy) { listEnemies.emplace_back(enemy); }

void EnemyContainer::RemoveEnemy(const EnemyControler* enemy) {
    const auto listed = std::ranges::find(listEnemies, enemy, &Handle<EnemyControler>::Get);
    if (listed != listEnemies.end()) listEnemies.erase(listed);
}
