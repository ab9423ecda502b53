/*
 * Fills the boss result card and plays its animation. The manager writes the rank and the texts
 * into its controller, and Restart then shows the card and fires the trigger. From there the
 * animation has control: its events play the sounds and hide the card. A missed boss uses the same
 * card with another trigger and leaves the texts as they were.
 */
#include "gameplay/overlays/BossResultManager.h"

#include "core/audio/AudioManager.h"
#include "core/helpers/Animator_Extension.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(BossResultController,
                   FIELDS(GroupRanks, TextScore, TextFightTime, TextBossCore, TextRatingBonus, TextOtherBonus,
                          soundShowText, soundShowRating, anim),
                   ACTIONS(OnFinishAnimation, OnPlaySoundShowText, OnPlaySoundShowRating));

void BossResultController::Validate() const {
    // Falls back on the object's own animator, as Restart does when the field is empty.
    const Animator* animator = anim ? anim.Get() : Get<Animator>();
    if (!animator) throw std::invalid_argument("the boss result needs an animator");
    // The card is hidden by this event, so the rating has to call it within the showing time.
    Animator_Extension::RequireCalls(*animator, "Rating", {"OnFinishAnimation"}, BossResultManager::kShowingSeconds);
}

void BossResultController::DoShowRank(int index) {
    // With 5 badges, an index of 7 shows the last and -1 the first. The group needs at least one
    // badge, as std::clamp requires an upper bound not below the lower.
    const int shown = std::clamp(index, 0, GroupRanks->ChildCount() - 1);
    for (int i = 0; i < GroupRanks->ChildCount(); ++i) GroupRanks->Child(i).SetActive(i == shown);
}

void BossResultController::OnPlaySoundShowText() { AudioManager::PlaySound(soundShowText); }

void BossResultController::OnPlaySoundShowRating() { AudioManager::PlaySound(soundShowRating); }

void BossResultController::Restart(const std::string& trigger) {
    // Switching off first makes a card that is still showing start over.
    SetActive(false);
    SetActive(true);
    if (!anim) anim = &Require<Animator>();
    anim->SetTrigger(trigger);
}

void BossResultManager::DoShowRating(int rankIndex, int score, const std::string& fightTime,
                                     const std::string& bossScore, const std::string& ratingBonus,
                                     const std::string& otherBonus) {
    BossResultController& screen = Controller();
    screen.DoShowRank(rankIndex);
    screen.TextScore->SetText(StaticObj::convertMoneyToLocalLocale(score));
    screen.TextFightTime->SetText(fightTime);
    screen.TextBossCore->SetText(bossScore);
    screen.TextRatingBonus->SetText(ratingBonus);
    screen.TextOtherBonus->SetText(otherBonus);
    screen.Restart("Rating");
}

void BossResultManager::DoShowMissed() { Controller().Restart("Missed"); }
