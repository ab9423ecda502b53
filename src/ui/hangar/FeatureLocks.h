// The hangar's level-gated features: a padlock on each locked button, and the ceremony that opens one once the player
// has reached its level. It sits beside HomePanelController, which calls it whenever the hangar appears.
#pragma once

#include <vector>

#include "data/config/Zorv_IGameFunctionInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Button;
class GameFunctionLockerController;
class GameFunctionUnlockDetailPanelController;
class HomePanelController;

class FeatureLocks : public Component {
    COMPONENT(FeatureLocks, Component)

public:
    using Function = Zorv_IGameFunctionInfo::Type;

    void RefreshFunctionButtons();
    // Opens, one after the other, all that this level allows. Does nothing while a ceremony runs.
    void UnlockFunctionAtLevel(int level);

    void Validate() const override;
    void OnWake() override;
    void OnDisable() override { SetUnlocking(false); }

private:
    Routine BehaviorUnlockFunctionAtLevel(int levelToUnlock);
    Routine FocusOn(Function function);
    Routine OpenLock(Function function);
    Routine ShowDetail(Function function);
    void RewardUserAfterUnlock(Function function) const;
    // Meanwhile only the detail panel takes touches and the back key.
    void SetUnlocking(bool value);
    void IgnoreBackKey() {}
    void OnGameFunctionLockClicked(GameFunctionLockerController& marker) const;

    GameFunctionLockerController& GetLockerForFunction(Function function) const;
    Button& GetLockedButtonForFunction(Function function) const;
    HomePanelController& Hangar() const;

    Template lockPrefab, functionUnlockedDetailPanelPrefab;
    std::vector<Handle<SceneObject>> lockPlaceHolders;  // These three are by lock index.
    std::vector<Handle<Button>> lockedButton;
    std::vector<Handle<GameFunctionLockerController>> locks;
    Handle<SceneObject> mask;
    Handle<ParticleEmitter> lockFocuser;
    AudioClip lockFocusSound;

    Handle<GameFunctionUnlockDetailPanelController> functionUnlockedDetail;
    bool isUnlockingFeatures = false;
};
