#include "devtools/showcases/OverlayTests.h"

#include "core/audio/AudioManager.h"
#include "engine/scene/Registration.h"
#include "gameplay/overlays/BossResultManager.h"
#include "gameplay/overlays/BossWarningManager.h"
#include "gameplay/overlays/PassUserManager.h"
#include "gameplay/overlays/PauseManager.h"
#include "gameplay/overlays/ResultsManager.h"
#include "gameplay/overlays/TreasureBoxManager.h"

REGISTER_COMPONENT(PauseTest, FIELDS(music, sound),
                   ACTIONS(OnClickShow, OnClickPlayMusic, OnClickPauseMusic, OnClickResumeMusic, OnClickStopMusic,
                           OnClickPlaySound));
REGISTER_COMPONENT(ResultsTest, FIELDS(templatePlayer, templatePet), ACTIONS(OnClickShow));
REGISTER_COMPONENT(PassUserTest, FIELDS(userName, score, avatar), ACTIONS(OnClickShow));
REGISTER_COMPONENT(BossWarningTest, FIELDS(bossName), ACTIONS(OnClickShow));
REGISTER_COMPONENT(BossResultTest, ACTIONS(OnClickShowRating, OnClickShowMissed));
REGISTER_COMPONENT(TreasureBoxTest, FIELDS(sprite), ACTIONS(OnClickShow));
REGISTER_COMPONENT(EndScreenTest, FIELDS(screen), ACTIONS(OnClickShow, OnClickHide));

void PauseTest::OnClickShow() { PauseManager::DoShow(); }
void PauseTest::OnClickPlayMusic() { AudioManager::PlayMusic(music); }
void PauseTest::OnClickPauseMusic() { AudioManager::PauseMusic(); }
void PauseTest::OnClickResumeMusic() { AudioManager::ResumeMusic(); }
void PauseTest::OnClickStopMusic() { AudioManager::StopMusic(); }
void PauseTest::OnClickPlaySound() { AudioManager::PlaySound(sound); }

void ResultsTest::OnClickShow() {
    ResultsManager::DoShow({
        .templatePlayer = templatePlayer,
        .petA = {{templatePet, 1, 0.2f, 2, 0.5f}},
        .petB = {{templatePet, 9, 0.9f, 10, 0}},
        .travelScore = "0",
        .killingScore = "200900",
        .coinsCollected = "10",
        .totalScore = "200900",
        .bestScore = "200900",
        .isNewBest = true,
    });
}

void PassUserTest::OnClickShow() { PassUserManager::DoShow(userName, score, avatar); }

void BossWarningTest::OnClickShow() { BossWarningManager::Show(bossName, 0, ""); }

void BossResultTest::OnClickShowRating() {
    BossResultManager::DoShowRating(60, 10000, "24s (Victory)", "8,000", "1,600(+20%)", "400(+5%)");
}

void BossResultTest::OnClickShowMissed() { BossResultManager::DoShowMissed(); }

void TreasureBoxTest::OnClickShow() {
    TreasureBoxManager::DoShow(sprite, {this, [] { Log::Info("Touched"); }}, "1200");
}

void EndScreenTest::OnClickShow() { screen->SetActive(true); }
void EndScreenTest::OnClickHide() { screen->SetActive(false); }
