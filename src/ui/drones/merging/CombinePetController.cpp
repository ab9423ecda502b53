/*
 * Opens the skill list and carries out a combination. Merge uses up the food and rolls the skill,
 * which waits in rolledSkill while "Fuse" plays; ShowResult then counts the combination and offers
 * the skill. The drone's own skill is replaced only if the player accepts.
 */
#include "ui/drones/merging/CombinePetController.h"

#include "core/application/ApplicationManager.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Registration.h"
#include "ui/drones/merging/CombinePetSkillConfirmController.h"
#include "ui/drones/merging/OneTimePopup.h"
#include "ui/drones/merging/PetSkillsController.h"

REGISTER_COMPONENT(CombinePetController, FIELDS(petSkillPanelPrefabs), ACTIONS(OnClickButtonSkillList));
REGISTER_COMPONENT(CombinePetConfirmController, FIELDS(petSkillConfirmPrefab, buttonSkill),
                   ACTIONS(OnClickButtonCombine));

void CombinePetController::OnClickButtonSkillList() {
    if (IsTransitioning()) return;
    auto& skills = MakeOneTimePopup<PetSkillsController>(petSkillPanelPrefabs);
    skills.InitData();
    skills.DoShow();
}

void CombinePetConfirmController::DoRefresh() {
    FoodConfirmPopup::DoRefresh();
    // The base method's early return for a missing main drone ends only that method, so the test
    // is needed again here.
    if (petMainDetail) ShowCurrentSkill();
}

void CombinePetConfirmController::ShowCurrentSkill() {
    const auto& skill = petMainDetail->abilityDetail;
    const Zorv_IPetAbilityInfo* info = skill ? skill->myInfo() : nullptr;
    // A drone with no skill, or with one that has no record, shows no skill icon.
    buttonSkill->SetActive(info != nullptr);
    if (info) buttonSkill->sprite = info->myAvatar;
}

PriceInfo CombinePetConfirmController::Price() const { return GameInfo().combinePrice; }

bool CombinePetConfirmController::Merge() {
    Profile().petData().CombinePet(petMainDetail, petFoodDetail);
    rolledSkill = Zorv_PetAbilityDetail(petMainDetail->myInfo()->GetNewPetAbilityWhenCombinePet());
    // Never refuses, so Confirm always goes on to take the price.
    return true;
}

Routine CombinePetConfirmController::ShowResult() {
    // Counted before the offer, so a combination whose skill is turned down counts too.
    ++Profile().gameStatisticData().totalTimeCombinePet;
    Profile().achievementData().AddValueToAchivement(Zorv_IAchievementInfo::Type::CombineTwoDrones, 1);
    ApplicationManager::LogEvent("vx_drone_combine");

    // The popup gets a copy of this wrapper and sets the choice on that; copies share one value,
    // which is read here once the popup has hidden.
    const BoolWrapper isUse(false);
    auto& offer = MakeOneTimePopup<CombinePetSkillConfirmController>(petSkillConfirmPrefab);
    const RoutineHandle offering = offer.DoShow(petMainDetail, rolledSkill, isUse);
    co_await offering;
    // Turning the skill down skips the level-up, and the base class then closes this popup.
    if (!isUse.Value()) co_return;
    ShowCurrentSkill();
    co_await PlayLevelUp();
}
