/*
 * Plays the results as one timed sequence: the ship flies and lands, gold and score pop in, a new
 * best is celebrated, and the OK button comes last. BehaviorShow starts tweens and then waits a
 * fixed number of seconds instead of awaiting them. The waits therefore have to stay longer than
 * the tweens for steps not to overlap. The button's active state also serves as the sign that the
 * sequence is over, which OnClickButtonContinue checks.
 */
#include "gameplay/overlays/ResultsController.h"

#include "combat/ship/PcPlayerControler.h"
#include "core/Constant.h"
#include "core/audio/AudioManager.h"
#include "core/scenes/SceneLoader.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"
#include "services/social/FacebookAPI.h"

REGISTER_COMPONENT(ResultsController,
                   FIELDS(panelPlayerHolder, panelPlayerStartPosition, panelContainer, panelNewRecord,
                          TextCoinsCollected, TextTotalScore, TextTitleResult, confettiRain, confettiCannonLeft,
                          confettiCannonRight, panelButtonOK, panelScore, panelGold, soundShowPlayer, soundLandPlayer,
                          soundShowText, soundShowButtons, soundNewBest, soundSwing, shipScaleInFlight, shipScaleLanded,
                          shipRotationLanded),
                   ACTIONS(OnClickButtonContinue, OnClickButtonShare, OnPlaySoundShowPlayer, OnPlaySoundLandPlayer,
                           OnPlaySoundShowText, OnPlaySoundNewBest, OnPlaySoundSwing));

namespace {

constexpr float kFlightSeconds = 1.4f;
constexpr float kTweenSeconds = 0.2f;
// Twice the tween time, so a panel has settled 0.2 seconds before the next step begins.
constexpr float kBeatSeconds = 0.4f;
constexpr float kPanelStartScale = 0.7f;
constexpr float kBadgeStartScale = 3;

// Sets the starting scale at once, so the panel is not seen at its old size, and returns the tween
// for the caller to add an ease. A start above 1 makes the panel shrink into place.
Tween GrowFrom(SceneObject& panel, float scale) {
    panel.SetLocalScale(Vec3{scale});
    return Tween::Scale(panel, Vec3{1}, kTweenSeconds);
}

// OutBack carries the panel slightly past full size before it settles.
void PopIn(SceneObject& panel) { GrowFrom(panel, 0).With(Ease::OutBack); }

}  // namespace

Routine ResultsController::BehaviorShow(Template shipTemplate, std::string coinsCollected, std::string totalScore,
                                        bool isNewBest) {
    // Kept as a handle because the routine uses the ship again after its waits.
    const Handle<SceneObject> ship = &MakeShip(shipTemplate);
    TextCoinsCollected->SetText(coinsCollected);
    TextTotalScore->SetText(totalScore);
    // Hidden by scale, since PopIn and GrowFrom bring them back by scale. The record badge stays
    // at 0 unless there is a new best.
    for (SceneObject* panel : {panelNewRecord, panelScore, panelGold}) panel->SetLocalScale(Vec3{0});
    panelButtonOK->SetActive(false);
    GrowFrom(*panelContainer, kPanelStartScale);
    co_await Seconds(kFlightSeconds);

    // The three tweens run together and bring the ship to the origin of panelPlayerHolder.
    Tween::MoveLocal(*ship, Vec3{0}, kTweenSeconds);
    Tween::Scale(*ship, Vec3{shipScaleLanded}, kTweenSeconds);
    Tween::RotateLocal(*ship, shipRotationLanded, kTweenSeconds);
    OnPlaySoundLandPlayer();
    co_await Seconds(kBeatSeconds);

    PopIn(*panelGold);
    OnPlaySoundShowText();
    co_await Seconds(kBeatSeconds);

    PopIn(*panelScore);
    OnPlaySoundShowText();
    co_await Seconds(kBeatSeconds);

    // Awaited, so the button follows the celebration: it appears after 1.4 + 3 × 0.4 = 2.6
    // seconds, or 3.6 with a new best.
    if (isNewBest) co_await CelebrateNewBest(ship);

    panelButtonOK->SetActive(true);
    PopIn(*panelButtonOK);
    AudioManager::PlaySound(soundShowButtons);
}

// Only the ship's animated model is copied: a whole ship would bank, take drags and touch what is left on the field.
SceneObject& ResultsController::MakeShip(Template shipTemplate) {
    SceneObject& ship = SceneObject::Create("Ship", panelPlayerHolder);
    ship.SetPosition(panelPlayerStartPosition->Position());
    ship.SetLocalScale(Vec3{shipScaleInFlight});

    // The model hangs under a plain object that carries position and scale, so the landing tweens
    // do not work on the object the animator sits on. Its own offset and rotation are cleared to
    // centre it there.
    SceneObject& model = shipTemplate.Get<PcPlayerControler>()->anim->Object().Clone(&ship);
    model.SetLocalPosition(Vec3{0});
    model.SetLocalRotation(kNoRotation);
    model.Require<Animator>().SetTrigger("TriggerResult");
    return ship;
}

Routine ResultsController::CelebrateNewBest(Handle<SceneObject> ship) {
    ship->GetInChildren<Animator>()->SetTrigger("TriggerJump");
    // The badge drops from three times its size to normal, like a stamp.
    GrowFrom(*panelNewRecord, kBadgeStartScale);
    OnPlaySoundNewBest();
    co_await Seconds(kBeatSeconds);

    confettiCannonLeft->Play();
    confettiCannonRight->Play();
    OnPlaySoundSwing();
    co_await Seconds(kTweenSeconds);

    confettiRain->Play();
    OnPlaySoundSwing();
    co_await Seconds(kBeatSeconds);
}

void ResultsController::OnClickButtonContinue() {
    // A tap during loading must not start a second load.
    if (panelButtonOK->IsActive() && !SceneLoader::isLoading) SceneLoader::LoadLevel(Constant::kSceneHome);
}

void ResultsController::LoginAndPostScreenshot() {
    FacebookAPI::DoPostScreenShot("Yay, I have just reached best score in ZORV Brannets!");
}

void ResultsController::OnPlaySoundShowPlayer() { AudioManager::PlaySound(soundShowPlayer); }
void ResultsController::OnPlaySoundLandPlayer() { AudioManager::PlaySound(soundLandPlayer); }
void ResultsController::OnPlaySoundShowText() { AudioManager::PlaySound(soundShowText); }
void ResultsController::OnPlaySoundNewBest() { AudioManager::PlaySound(soundNewBest); }
void ResultsController::OnPlaySoundSwing() { AudioManager::PlaySound(soundSwing); }
