/*
 * Gives the shared list and confirmation the rules of fusion: which food fits, what it costs at
 * the main drone's level, and how the result is counted and shown.
 */
#include "ui/drones/merging/FusePetController.h"

#include "core/application/ApplicationManager.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/scene/Registration.h"
#include "ui/drones/DronePortrait.h"

REGISTER_COMPONENT(FusePetController);
REGISTER_COMPONENT(FusePetConfirmController, ACTIONS(OnClickButtonFuse));

// A main drone at level 12 takes only food at level 12. At level 9 or 20 nothing is listed, even
// if the levels match.
bool FusePetController::IsCandidate(const Zorv_PetDetail& food) const {
    return IsFusableLevel(food.bulletLevel) && food.bulletLevel == petMainDetail->bulletLevel;
}

PriceInfo FusePetConfirmController::Price() const { return GameInfo().GetFusePrice(petMainDetail->bulletLevel); }

bool FusePetConfirmController::Merge() { return Profile().petData().FusePet(petMainDetail, petFoodDetail); }

Routine FusePetConfirmController::ShowResult() {
    // This portrait was drawn before the merge, so it is drawn again from the changed drone.
    PanelImagePetA->Show(petMainDetail);
    ++Profile().gameStatisticData().totalTimeFusePet;
    Profile().achievementData().AddValueToAchivement(Zorv_IAchievementInfo::Type::FuseTwoDrones, 1);
    ApplicationManager::LogEvent("vx_drone_fuse");
    co_await PlayLevelUp();
}
