// One pet (a drone, on screen). It keeps to its slot beside the ship, fires its guns at its own level, and gives its
// learnt ability to itself, the ship or the battle. The team manager makes it and calls Install, SetFollow,
// InstallAbility and InstallGun, in that order.
#pragma once

#include <memory>
#include <vector>

#include "combat/characters/ICharacterController.h"
#include "combat/particleguns/Zorv_CallbackManagers.h"
#include "combat/ship/CharactorParameterBonus.h"
#include "engine/scene/Template.h"
#include "gameplay/effects/AuraInfo.h"

class IGunController;
class ItemLauncherController;
class PcPlayerControler;
class ShieldController;
class StandingModel;
struct Zorv_IParameterInfo;
struct Zorv_PetDetail;

class PetController : public ICharacterController {
    COMPONENT(PetController, ICharacterController)

public:
    void Install(std::shared_ptr<Zorv_PetDetail> detail, PcPlayerControler& host);
    void SetFollow(SceneObject& slot);
    void InstallAbility();
    void InstallGun();

    const std::vector<Handle<IGunController>>& GetControllersOfGun() const { return gunControllers; }

    // A sleeping pet does not fire, throw or rebuild its shield.
    void SetUpSleep();
    void SetUpWakeUp();
    bool IsSleepping() const { return isSleepping; }

    void OnWake() override;

    std::shared_ptr<Zorv_PetDetail> petDetail;
    Handle<PcPlayerControler> myHost;
    Zorv_PetCallbackManager callbackManager;
    CharactorParameterBonus parameterBonus;

protected:
    // What a kind of pet adds once its guns are installed.
    virtual void InstallMore() {}

    void AddItemLauncher(float interval);
    const Zorv_IParameterInfo& Parameters() const;
    // A level beyond the list takes its last entry.
    float AtMyLevel(const std::vector<float>& values) const;

    int level = 1;
    Handle<ShieldController> shieldController;

private:
    void OnLateUpdate() override;
    void SetAsleep(bool asleep);
    void WakeUp() { SetAsleep(false); }

    std::vector<Handle<IGunController>> gunControllers;
    AuraInfo sleepAuraInfo;
    Template itemLauncherTemplate;
    Handle<StandingModel> model;

    Handle<SceneObject> sleepAura;
    std::vector<Handle<ItemLauncherController>> itemLaunCher;
    Handle<SceneObject> objFollow;
    bool hasFollowed = false;
    bool canSleep = true;
    bool isSleepping = false;
    RoutineHandle wakingUp;
};
