// The card that rates a boss fight. An endless battle shows it after each boss; its animation hides it again.
#pragma once

#include <string>

#include "core/popups/BaseManager.h"
#include "engine/audio/AudioClip.h"

class Animator;
class Text;

class BossResultController : public Component {
    COMPONENT(BossResultController, Component)

public:
    // Shows that badge alone, or the nearest one there is.
    void DoShowRank(int index);

    // For animation events.
    void OnFinishAnimation() { SetActive(false); }
    void OnPlaySoundShowText();
    void OnPlaySoundShowRating();

    void Validate() const override;

private:
    friend class BossResultManager;

    void Restart(const std::string& trigger);

    Handle<SceneObject> GroupRanks;
    Handle<Text> TextScore;
    Handle<Text> TextFightTime;
    Handle<Text> TextBossCore;
    Handle<Text> TextRatingBonus;
    Handle<Text> TextOtherBonus;
    AudioClip soundShowText;
    AudioClip soundShowRating;
    Handle<Animator> anim;
};

class BossResultManager : public BaseManager<BossResultManager, BossResultController> {
public:
    // An endless battle goes on this long after a boss falls, so the rating must have finished by then.
    static constexpr float kShowingSeconds = 5;

    static void DoShowRating(int rankIndex, int score, const std::string& fightTime, const std::string& bossScore,
                             const std::string& ratingBonus, const std::string& otherBonus);
    static void DoShowMissed();
};
