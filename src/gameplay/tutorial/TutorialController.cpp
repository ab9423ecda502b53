/*
 * Lists the missions not yet received before a battle, then starts either the tutorial or the
 * normal waves once the panel has gone. Show fills the list, Hide only triggers the animation, and
 * SelfDestroy, called by that animation, makes the start. `state` keeps these steps in order and
 * returns to none at the end.
 */
#include "gameplay/tutorial/TutorialController.h"

#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/application/ApplicationManager.h"
#include "core/catalogues/DataPanelList.h"
#include "data/DataManager.h"
#include "data/records/Zorv_MissionData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/ScreenManager.h"
#include "gameplay/consumables/ConsumableItemManager.h"
#include "gameplay/tutorial/Panel_GamePlayMission.h"
#include "gameplay/tutorial/TutorialGamePlayManager.h"
#include "gameplay/waves/WaveManager.h"

REGISTER_COMPONENT(TutorialController, FIELDS(animator, panelContent, missionList, templateItem), ACTIONS(SelfDestroy));

TutorialController& TutorialController::singleton() {
    // A panel that has woken has already put itself in _singleton, so one is made only when none
    // has.
    if (!_singleton) _singleton = &DataPanelList::MakeHidden<TutorialController>(SceneObject::FindInScene("Canvas"));
    return *_singleton;
}

void TutorialController::OnWake() {
    _singleton = this;
    Initialize();
}

void TutorialController::Initialize() {
    state = State::none;
    SetActive(false);
}

void TutorialController::Show() {
    if (state == State::show) return;
    // The panel can still be active here while it is disappearing. Switching it off first makes it
    // start afresh.
    SetActive(false);
    SetActive(true);
    state = State::show;

    for (const auto& mission : Profile().missionData().missions) {
        if (mission->isReceived) continue;
        listItem.push_back(&templateItem.Make<Panel_GamePlayMission>(panelContent));
        listItem.back()->Show(*mission);
    }
    missionList->SetActive(!listItem.empty());
}

void TutorialController::Hide() {
    // Only the first drag after Show gets through, because the state changes at once. The trigger
    // is therefore set once for each showing.
    if (state != State::show) return;
    state = State::disappear;
    animator->SetTrigger("Disappear");
}

void TutorialController::SelfDestroy() {
    // Comes before the check below, so the panel is hidden and ready to be shown again even when
    // the battle has ended.
    Initialize();
    const GamePlayManager& battle = *GamePlayManager::GetInstance();
    // The player can give up from the pause overlay while the panel is still there.
    if (battle.HasEnded()) return;

    // The flag stays set until EndGamePlayTutorial clears it, so a tutorial that was left early is
    // chosen again. It launches its own waves, which is why WaveManager is run only in the other
    // branch.
    if (Profile().needShowGamePlayTutorial) {
        if (PcPlayerManager* team = PcPlayerManager::GetInstance()) team->StartShotAll();
        ApplicationManager::LogEvent("vx_show_tutorial");
        battle.tutorialGamePlayManager->StartGamePlayTutorial();
    } else {
        WaveManager::Instance()->Run();
        if (ScreenManager* screen = ScreenManager::GetInstance()) screen->ShowAfterTutorialFinish();
        // Opens fire, or first flies the super hyper dash that came as the random effect.
        if (PcPlayerControler* ship = PcPlayerManager::CurrentShip()) ship->SetUpFly();
        ConsumableItemManager::Instance()->OnBattleBegin();
    }
}
