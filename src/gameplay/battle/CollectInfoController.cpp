/*
 * Shows the battle's score and its mineral and treasure counts, read from the manager at each
 * update. The score's colour follows the manager's double-score events, which OnStart subscribes
 * to.
 */
#include "gameplay/battle/CollectInfoController.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"

REGISTER_COMPONENT(CollectInfoController, FIELDS(scoreValue, totalMineral, totalTreasure, doubleScoreColor));

namespace {

constexpr int kFramesPerScoreText = 3;

void ShowIfChanged(Text& label, int value, int& shown) {
    // Remembers the new value while comparing the old one, so the label's text is built and set
    // only on a change.
    if (std::exchange(shown, value) != value) label.SetText(std::to_string(value));
}

}  // namespace

void CollectInfoController::OnStart() {
    GamePlayManager& battle = *GamePlayManager::GetInstance();
    battle.onDoubleScoreBegin.Add({this, &CollectInfoController::OnDoubleScoreBegin});
    battle.onDoubleScoreEnd.Add({this, &CollectInfoController::OnDoubleScoreEnd});
}

void CollectInfoController::OnUpdate() {
    const CollectionInfo& collectInfo = GamePlayManager::GetInstance()->collectionInfo;
    // Runs on frames 0, 3, 6 and so on, whether or not the score changed, so a new score may show
    // two frames late.
    if (Time::Frame() % kFramesPerScoreText == 0) scoreValue->SetText(std::to_string(collectInfo.TotalScore()));
    ShowIfChanged(*totalMineral, collectInfo.mineral, oldMineral);
    ShowIfChanged(*totalTreasure, collectInfo.treasure, oldTreasure);
}

void CollectInfoController::OnDoubleScoreBegin() { scoreValue->color = doubleScoreColor; }

void CollectInfoController::OnDoubleScoreEnd() { scoreValue->color = kWhite; }
