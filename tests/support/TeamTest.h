// Fixture for the ship and its pets: a real battle into which no wave comes, so that a test places what it needs.
#pragma once

#include "combat/enemies/EnemyControler.h"
#include "combat/guns/GunControler.h"
#include "combat/pets/PetController.h"
#include "combat/ship/AuraOfPcPlayer.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "data/DataManager.h"
#include "data/records/Zorv_PetData.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Scenes.h"
#include "gameplay/waves/WaveManager.h"
#include "support/BattleTest.h"

class TeamTest : public BattleTest {
protected:
    using ShipType = Zorv_IShipInfo::Type;
    using PetName = Zorv_IPetInfo::NameOfPet;

    static constexpr float kTargetHp = 1e6f;

    // The ship has flown in, and all guns are firing.
    void BeginQuietBattle() {
        Scenes::Load("GamePlay");
        Play("wait 2");
        WaveManager::Instance()->Pause();
        Play("drag 10\ndrag -10\nwait 0.6");
    }

    static Zorv_ShipDetail& ChooseShip(ShipType type) {
        const auto ship = Profile().shipData().GetShipDetail(type);
        ship->Unlock();
        Profile().shipData().EquipShip(ship);
        return *ship;
    }

    static Zorv_PetDetail& EquipPet(PetName name, bool onLeft = true) {
        Zorv_PetData& pets = Profile().petData();
        pets.rightPetSlotIsUnlocked = true;
        const auto pet = pets.AddNewPet(name);
        onLeft ? pets.EquipPetOnLeft(pet) : pets.EquipPetOnRight(pet);
        return *pet;
    }

    static PcPlayerManager& Team() { return *PcPlayerManager::GetInstance(); }
    static bool IsFiring(const GunControler* gun) {
        return gun->state == IGunController::State::shot && gun->isShooting;
    }

    // A monster that stands still and outlasts the test.
    static EnemyControler& PlaceTarget(float x, float distanceAhead) {
        const Vec3 place{x, 0, Ship().Position().z + distanceAhead};
        auto& enemy = Pools::Get("Monsters").Spawn(Template("Monsters/Buzzle"), place).Require<EnemyControler>();
        enemy.currentHp = kTargetHp;
        enemy.canBeDamaged = true;
        enemy.state = EnemyControler::State::move;
        return enemy;
    }

    // A shape with that tag touches the ship for a moment.
    static void Touch(const std::string& tag) {
        SceneObject& object = Make("{tag: " + tag + ", SphereShape: {radius: 0.3}}");
        object.SetPosition(Ship().Position() - kForward * 0.5f);
        RunFrames(3);
        object.DestroyNow();
    }
};
