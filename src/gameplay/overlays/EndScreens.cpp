/*
 * Writes the figures of the running battle into two summary screens, and leads from the loss
 * screen to a new battle or home. Both SetUp methods read the current GamePlayManager, so one must
 * exist when they run. The labels are a snapshot: later changes to the battle appear only after
 * another SetUp.
 */
#include "gameplay/overlays/EndScreens.h"

#include "core/Constant.h"
#include "core/application/GameMain.h"
#include "core/scenes/SceneLoader.h"
#include "data/Arithmetic.h"
#include "data/DataManager.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"

REGISTER_COMPONENT(WinScreenControler, FIELDS(imageRating, imgRating, tfTotalScore, tfScoreKillBoss, tfScoreRating),
                   ACTIONS(SetUp));
REGISTER_COMPONENT(LoseScreenControler, FIELDS(tfTotalScore, tfKillingScore, tfTravelScore, tfGold, tfHighScore),
                   ACTIONS(SetUp, Restart, Home));

void WinScreenControler::SetUp() {
    const KillBossInfo& fight = GamePlayManager::GetInstance()->killBossInfo;
    const RatingKillBossInfo& rating = fight.Rating();
    // The rate is an index here; at() throws when the sprite list is too short for it.
    imgRating->sprite = imageRating.at(fight.rate);
    tfTotalScore->SetText(fmt::format("Total: {}", ClampToInt(fight.totalScoreKillBoss)));
    tfScoreKillBoss->SetText(fmt::format("Score: {}", ClampToInt(fight.scoreKillBoss)));
    // The bonus is held as a fraction, so 0.5 reads as "+50%".
    tfScoreRating->SetText(
        fmt::format("Bonus: +{}% [{}]", ClampToInt(rating.scorePercentBonus * 100), rating.rateName));
}

void LoseScreenControler::SetUp() {
    const CollectionInfo& collection = GamePlayManager::GetInstance()->collectionInfo;
    tfTotalScore->SetText(fmt::format("Total: {}", collection.TotalScore()));
    tfKillingScore->SetText(fmt::format("Killing Score: {}", collection.killingScore));
    tfTravelScore->SetText(fmt::format("Travel Score:{}", collection.travelScore));
    tfGold->SetText(fmt::format("Gold:{}", collection.mineral));
    // Unlike the lines above, this comes from the player's profile and not from the battle's
    // collection.
    tfHighScore->SetText(fmt::format("HighScore:{}", Profile().highScore));
}

void LoseScreenControler::Restart() { GameMain::ChangePage(GameMain::PageID::GamePlay); }

void LoseScreenControler::Home() { SceneLoader::LoadLevel(Constant::kSceneHome); }
