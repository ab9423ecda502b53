// Fixture for tests of single enemies: a real battle whose mission panel is still up, so that no wave comes and the
// ship holds its fire. The ship cannot die.
#pragma once

#include "combat/enemies/EnemyControler.h"
#include "support/BattleTest.h"

class ArenaTest : public BattleTest {
protected:
    void OpenArena();

    // Does what a wave does, in a lane clear of the ship unless told otherwise. Each end adds one to `finishCount`.
    template <class T = EnemyControler>
    T& Enter(const std::string& path, int level = 1, Vec3 position = {5.6f, 0, 45}) {
        return EnterMember(Template(path), level, position).Require<T>();
    }

    // Lets a real shape of that tag and damage touch the enemy. Gives the carrier, which the hit may have removed.
    Handle<SceneObject> Touch(const EnemyControler& enemy, const std::string& tag, const std::string& bulletInfo);
    void Shoot(const EnemyControler& enemy, int damage);
    static bool RunUntil(const std::function<bool()>& condition, int seconds = 20);
    static int ItemsOnField();

    SceneObject& EnterMember(Template source, int level, Vec3 position);

    int atkLevel = 1;
    int finishCount = 0;
};
