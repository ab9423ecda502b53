// The player's ship: its set-up, its state and its intro flight. The rest is done by the components beside it, each
// reached from here:  ship->powerUps().UsingMagnetItem();
// The team manager makes and installs it. Menus show the same template without installing it.
#pragma once

#include <memory>
#include <vector>

#include "combat/characters/ICharacterController.h"
#include "combat/particleguns/Zorv_CallbackManagers.h"
#include "combat/ship/AutoZRotationBaseOnMovement.h"
#include "combat/ship/CharactorParameterBonus.h"
#include "combat/ship/ShipDashes.h"
#include "combat/ship/ShipGuns.h"
#include "combat/ship/ShipHits.h"
#include "combat/ship/ShipPowerUps.h"
#include "combat/ship/ShipSteering.h"

class Animator;
class AuraOfPcPlayer;
class MyCollider2D;
class PetController;
class SurvivorGroup;
struct Zorv_IShipInfo;
struct Zorv_ShipDetail;

class PcPlayerControler : public ICharacterController {
    COMPONENT(PcPlayerControler, ICharacterController)

public:
    enum class State { intro, fly, die, none };

    ShipSteering& steering() const { return Require<ShipSteering>(); }
    ShipGuns& guns() const { return Require<ShipGuns>(); }
    ShipPowerUps& powerUps() const { return Require<ShipPowerUps>(); }
    ShipDashes& dashes() const { return Require<ShipDashes>(); }
    ShipHits& hits() const { return Require<ShipHits>(); }
    AuraOfPcPlayer& aura() const;

    // The team manager calls these three in order, with the pets' abilities installed before the guns.
    void Install(std::shared_ptr<Zorv_ShipDetail> detail);
    void AddPets(PetController& pet);
    void InstallGun();
    bool IsInstalled() const { return shipDetail != nullptr; }
    // The configuration of an installed ship.
    const Zorv_IShipInfo& info() const;

    // Flies in from the team's start position; the player has control when it ends.
    void SetUpIntro();
    // Gives control at once.
    void SetUpFlyTutorial();
    // The same, and opens fire or starts a super hyper dash that was bought as the random effect.
    void SetUpFly();
    bool IsDead() const { return state == State::die; }

    // What dropped items test: the ship's own, the magnet aura's and the permanent magnet's.
    std::vector<Handle<MyCollider2D>> PickUpRectangles() const;
    // Rescues the survivor of the collectable drone on or above that object.
    void OnCollectDrone(SceneObject& drone);

    // An effect follows the ship. An explosion stays where it was set off, with its template's damage and sound.
    void ShowEffect(Template effectTemplate) const;
    void SetOffExplosion(Template explosionTemplate) const;

    // What a variant has to put away when the ship dies.
    virtual void OnWrecked() {}

    State state = State::none;
    bool canTouch = false;  // Drags move the ship.
    std::shared_ptr<Zorv_ShipDetail> shipDetail;
    CharactorParameterBonus parameterBonus;
    Zorv_ShipCallbackManager callbackManager;
    std::vector<Handle<PetController>> listPets;

    Handle<Animator> anim;
    Handle<AutoZRotationBaseOnMovement> autoZRotation;
    Handle<SceneObject> body;      // The model with its shadow and its hit shape.
    Handle<SceneObject> renderer;  // The model alone.
    Handle<MyCollider2D> myCollider;
    Handle<MyCollider2D> colliderOfPermanentMagnet;
    Handle<SurvivorGroup> droneGroup;

protected:
    // What a variant adds once the guns are installed.
    virtual void InstallMore() {}

private:
    void InstallBasicParameter();
    void FinishIntro();
};
