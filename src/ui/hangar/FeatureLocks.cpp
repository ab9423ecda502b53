/*
 * Puts a padlock over each gated button and runs the ceremony that opens those due at a level.
 * Everything is addressed by a function's position in kLockedFunctions, which ties together the
 * placeholders, the buttons and the padlocks made in OnWake. The ceremony is one routine that
 * takes the due functions in turn: it highlights the button, plays the unlock animation, then
 * unlocks and rewards, refreshes the buttons and waits for the detail panel to close.
 * isUnlockingFeatures marks it as running, and the mask and the back key follow that flag.
 */
#include "ui/hangar/FeatureLocks.h"

#include <algorithm>
#include <array>

#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_ConsumableItemData.h"
#include "data/records/Zorv_GameFunctionData.h"
#include "data/records/Zorv_PetData.h"
#include "engine/canvas/controls/Button.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/routines/NextEvent.h"
#include "engine/scene/Registration.h"
#include "ui/hangar/GameFunctionLockerController.h"
#include "ui/hangar/GameFunctionUnlockDetailPanelController.h"
#include "ui/hangar/HomePanelController.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(FeatureLocks, FIELDS(lockPrefab, functionUnlockedDetailPanelPrefab, lockPlaceHolders, lockedButton,
                                        mask, lockFocuser, lockFocusSound));

namespace {

using Function = FeatureLocks::Function;
using Consumable = Zorv_IConsumableItemInfo::Type;

constexpr float kPauseAfterFocus = 0.2f;

// By lock index: the eight power-up slots, then the two buttons beside the ship.
constexpr std::array kLockedFunctions{
    Function::Ammo,       Function::Ability,     Function::PowerShot,    Function::HyperStart, Function::FinalDash,
    Function::X2DroneEXP, Function::RetroRocket, Function::RandomEffect, Function::Ship,       Function::Drone};

// An unlisted function gives 10, one past the end, which the at() calls of the two getters turn
// into an exception.
std::size_t LockIndexOf(Function function) {
    return std::ranges::find(kLockedFunctions, function) - kLockedFunctions.begin();
}

void GiveOne(Consumable type) {
    if (const auto stock = Profile().consumableItemData().GetItemDetail(type)) stock->AddQuantity(1);
}

// Equips before SetUpPlayer runs, so the home screen finds the new drone already on the left.
void GiveFirstDrone() {
    Zorv_PetData& drones = Profile().petData();
    drones.EquipPetOnLeft(drones.AddNewPet(Zorv_IPetInfo::NameOfPet::pet000));
    HomeScreenController::Instance()->SetUpPlayer();
}

}  // namespace

void FeatureLocks::Validate() const {
    if (lockPlaceHolders.size() != kLockedFunctions.size() || lockedButton.size() != kLockedFunctions.size()) {
        throw DataError("every function needs a lock placeholder and a button");
    }
}

// Fills locks in the order of kLockedFunctions, which is what lets LockIndexOf address it: Ship is
// ninth, so its padlock is locks[8]. Anything that looks up a padlock must run after this.
void FeatureLocks::OnWake() {
    for (const Function function : kLockedFunctions) {
        auto& marker = lockPrefab.Make<GameFunctionLockerController>(lockPlaceHolders[LockIndexOf(function)]);
        marker.gameFunctionName = function;
        marker.onClick = {this, &Self::OnGameFunctionLockClicked};
        locks.emplace_back(&marker);
    }
}

// Also runs after each unlock, where it takes the opened padlock away and makes the button usable.
void FeatureLocks::RefreshFunctionButtons() {
    for (const Function function : kLockedFunctions) {
        const bool isUnlocked = Profile().gameFunctionData().IsUnlockFunction(function);
        GetLockerForFunction(function).SetActive(!isUnlocked);
        GetLockedButtonForFunction(function).interactable = isUnlocked;
    }
}

void FeatureLocks::OnGameFunctionLockClicked(GameFunctionLockerController& marker) const {
    const Zorv_IGameFunctionInfo* info = GameInfo().GetGameFunctionInfo(marker.gameFunctionName);
    if (!info) return Log::Error(">>> gameFunctionInfo is NULL: {}", EnumName(marker.gameFunctionName));
    Hangar().ShowNotice("Unlocks at Level " + std::to_string(info->levelUnlock));
}

// --- The ceremony

void FeatureLocks::UnlockFunctionAtLevel(int level) {
    if (!isUnlockingFeatures) StartRoutine(BehaviorUnlockFunctionAtLevel(level));
}

// The flag is raised in FocusOn, so a level with nothing due never shows the mask, and the
// SetUnlocking at the end then changes nothing.
Routine FeatureLocks::BehaviorUnlockFunctionAtLevel(int levelToUnlock) {
    const auto due = Profile().gameFunctionData().GetGameFunctionCanUnlockAtLevel(levelToUnlock);
    for (const Zorv_GameFunctionDetail& function : due) {
        co_await FocusOn(function.myType);
        co_await OpenLock(function.myType);
        // Together, so that no save holds the reward of a function that is still locked.
        Profile().gameFunctionData().UnlockGameFunction(function.myType);
        RewardUserAfterUnlock(function.myType);
        RefreshFunctionButtons();
        co_await ShowDetail(function.myType);
    }
    SetUnlocking(false);
}

Routine FeatureLocks::FocusOn(Function function) {
    // A detail panel that an interrupted ceremony has left open keeps the back key until it is closed.
    if (Hangar().presentedPanel) co_await Until([this] { return !Hangar().presentedPanel; });
    SetUnlocking(true);
    // The button's position is read only once the transition is over, as it may still be moving
    // until then.
    co_await Until([this] { return !Hangar().isTransitioning; });

    lockFocuser->SetPosition(GetLockedButtonForFunction(function).Position());
    lockFocuser->Play();
    AudioManager::PlaySound(lockFocusSound);
    ApplicationManager::LogEvent("vx_unlock_feature", {{"feature_name", EnumName(function)}});
    co_await Seconds(lockFocuser->duration + kPauseAfterFocus);
    lockFocuser->Stop();
    lockFocuser->Clear();
}

Routine FeatureLocks::OpenLock(Function function) {
    // Listens before the animation starts, so that its end cannot be missed.
    NextEvent opened(GetLockerForFunction(function).onUnlockAnimFinished);
    GetLockerForFunction(function).PlayUnlockAnim();
    co_await opened;
}

Routine FeatureLocks::ShowDetail(Function function) {
    // The panel is filled before it is presented, and the wait for its closing is set up before
    // that too, so that even an immediate close is noticed.
    Hangar().ModalChild(functionUnlockedDetail, functionUnlockedDetailPanelPrefab).SetGameFunctionType(function);
    NextEvent closed(functionUnlockedDetail->onClosed);
    Hangar().PresentPanel(*functionUnlockedDetail);
    co_await closed;
}

// Some gifts go by another name than their function: RetroRocket gives one slowWave, X2DroneEXP
// one x2ExpToPet. With no default case, a compiler can warn when a new function is left out.
void FeatureLocks::RewardUserAfterUnlock(Function function) const {
    switch (function) {
        case Function::Drone: return GiveFirstDrone();
        case Function::PowerShot: return GiveOne(Consumable::powerShot);
        case Function::RetroRocket: return GiveOne(Consumable::slowWave);
        case Function::HyperStart: return GiveOne(Consumable::superHyperDash);
        case Function::FinalDash: return GiveOne(Consumable::finalDash);
        case Function::X2DroneEXP: return GiveOne(Consumable::x2ExpToPet);
        case Function::RandomEffect: return Hangar().DrawRandomEffect();
        case Function::Ammo:
        case Function::Ability:
        case Function::Ship: return;
    }
}

void FeatureLocks::SetUnlocking(bool value) {
    // Acts only on a change, so the back-key handler is added once and removed once. With two
    // functions due, the second FocusOn passes true again and returns here.
    if (std::exchange(isUnlockingFeatures, value) == value) return;
    if (mask) mask->SetActive(value);
    if (value) {
        ApplicationManager::RegisterBackKeyHandler({this, &Self::IgnoreBackKey});
    } else {
        ApplicationManager::RemoveBackKeyHandler({this, &Self::IgnoreBackKey});
    }
}

GameFunctionLockerController& FeatureLocks::GetLockerForFunction(Function function) const {
    return *locks.at(LockIndexOf(function));
}

Button& FeatureLocks::GetLockedButtonForFunction(Function function) const {
    return *lockedButton.at(LockIndexOf(function));
}

HomePanelController& FeatureLocks::Hangar() const { return Require<HomePanelController>(); }
