// The player's team: builds the profile's ship and its two pets, and starts and stops all their guns together. The rest
// of the game finds the ship through it. It serves the battle and the hangar's preview alike.
#pragma once

#include <array>
#include <memory>

#include "core/Constant.h"
#include "core/Singleton.h"
#include "engine/scene/Template.h"

class IGunController;
class PcPlayerControler;
class PetController;
struct Zorv_PetDetail;
struct Zorv_ShipDetail;

class PcPlayerManager : public Component, private Singleton<PcPlayerManager> {
    COMPONENT(PcPlayerManager, Component)

public:
    // Left, then right. An empty slot is absent.
    using Pets = std::array<Handle<PetController>, Constant::maxSlotPet>;

    static PcPlayerManager* GetInstance() { return Instance(); }
    // Null without a team or before it is installed.
    static PcPlayerControler* CurrentShip();

    // Does nothing a second time, until Reset.
    void Install();
    void Reset();

    SceneObject* GetCurrentShip() const;
    PcPlayerControler* GetCurrentControlerOfShip() const { return shipController; }
    const Pets& GetPets() const { return pets; }
    PetController* GetControlerOfPet(int index) const { return pets.at(index); }
    // Where the ship's intro flight begins.
    Vec3 GetStartPosition() const;

    void StartShotAll();
    void StopShotAll();
    void PauseShotAll();
    void ResumeShotAll();
    void SetRangeShot(float rangeShot);
    // How far the guns of a ship or a pet reach, unless they are told otherwise.
    static float DefaultRangeOf(const SceneObject& member);

    Template GetSavePlayerTemplate() const { return save_PlayerTemplate; }
    Template GetSavePetInLeftTemplate() const { return save_PetInLeftTemplate; }
    Template GetSavePetInRightTemplate() const { return save_PetInRightTemplate; }

    void OnWake() override { RegisterInstance(); }

    // The profile's records as they were at the install.
    std::shared_ptr<Zorv_ShipDetail> mainShipDetail;
    std::shared_ptr<Zorv_PetDetail> mainPetLeftDetail;
    std::shared_ptr<Zorv_PetDetail> mainPetRightDetail;

private:
    friend class Singleton<PcPlayerManager>;

    void CreatePets();
    Template CreatePet(int index, const std::shared_ptr<Zorv_PetDetail>& detail, SceneObject& slot);
    std::vector<Handle<IGunController>> PetGuns() const;

    Handle<PcPlayerControler> shipController;
    Pets pets;
    Template save_PlayerTemplate;
    Template save_PetInLeftTemplate;
    Template save_PetInRightTemplate;
    bool isInstalled = false;
};
