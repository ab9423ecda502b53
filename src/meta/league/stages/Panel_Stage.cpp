/*
 * Draws one league's planet according to whether the league lies before, at or after the player's
 * current one. `Show` sets the whole look and starts the glow for the current league, while
 * `Resume` restarts the glow alone. The glow is a routine that moves the alpha of the planet's
 * `flash` colour up and down.
 */
#include "meta/league/stages/Panel_Stage.h"

#include "core/tweening/ColorTweens.h"
#include "data/DataManager.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Panel_Stage,
                   FIELDS(imagePlanet, toggle, textStageLevel, imageStageCleared, otherColor, currentScale));

namespace {
constexpr float kGlowAlpha = 0.3f;
constexpr float kGlowSeconds = 0.8f;
}  // namespace

void Panel_Stage::Show(const League& leageToShow) {
    const bool isCleared = leageToShow.typeLeague < Profile().currentLeague;
    const bool isCurrent = leageToShow.typeLeague == Profile().currentLeague;
    imagePlanet->sprite = leageToShow.spritePlanet;
    // Cleared and locked planets are both tinted with `otherColor`. The tick, which takes the
    // place of the number, tells them apart.
    imagePlanet->color = isCurrent ? kWhite : otherColor;
    imagePlanet->Object().SetLocalScale(Vec3{isCurrent ? currentScale : 1});
    toggle->SetOn(isCurrent);
    imageStageCleared->SetEnabled(isCleared);
    textStageLevel->SetEnabled(!isCleared);
    textStageLevel->text = std::to_string(static_cast<int>(leageToShow.typeLeague) + 1);
    if (isCurrent) Resume();
}

void Panel_Stage::Resume() {
    // Stopped first, because two routines running at once would both write the same alpha and make
    // it flicker.
    glow.Stop();
    glow = StartRoutine(Glow());
}

Routine Panel_Stage::Glow() {
    using TweeningExtension2::Color_Extension;
    const auto apply = [this](float alpha) { ChangeEffectAlpha(alpha); };
    // Never ends by itself. One round takes 0.8 seconds up to 0.3 and 0.8 back to 0, and each half
    // starts where the other ended, so the glow has no jump.
    while (true) {
        co_await Color_Extension::TweenAlpha(imagePlanet->flash, 0, kGlowAlpha, kGlowSeconds, apply);
        co_await Color_Extension::TweenAlpha(imagePlanet->flash, kGlowAlpha, 0, kGlowSeconds, apply);
    }
}

void Panel_Stage::ChangeEffectAlpha(float alpha) { imagePlanet->flash.a = alpha; }
