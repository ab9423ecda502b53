/*
 * Builds one planet for each configured league on the first `Show` and reuses them on later ones.
 * Each `Show` also restarts the current planet's glow, the fade of the stage info and the drift of
 * the background. `currentStagePanel` links the two parts: `MakePlanets` sets it, and `Show` then
 * relies on it.
 */
#include "meta/league/stages/Panel_StageList.h"

#include "core/tweening/NumberTweens.h"
#include "core/tweening/TweenSetters.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/LineConnector.h"
#include "engine/scene/Registration.h"
#include "meta/league/stages/Panel_Stage.h"

using namespace TweeningExtension2;

REGISTER_COMPONENT(Panel_StageList, FIELDS(prefabPanelStage, scrollRect, toggleGroup, imageBackground,
                                           canvasGroupStageInfo, lineConnector));

namespace {
constexpr float kFirstInfoDelay = 1;
constexpr float kInfoFadeSeconds = 0.8f;
constexpr float kBackgroundLapSeconds = 10;
}  // namespace

void Panel_StageList::Show() {
    // `std::exchange` returns the old flag while setting it, so this is true on the first call
    // alone.
    const bool isFirst = !std::exchange(isInitialized, true);
    // Must come before `Resume`, since `currentStagePanel` is empty until the planets are made.
    if (isFirst) MakePlanets();
    currentStagePanel->Resume();
    StartRoutine(FadeInStageInfo(isFirst ? kFirstInfoDelay : 0));
    StartRoutine(ScrollBackground());
}

void Panel_StageList::CenterItem(SceneObject& item) { scrollRect->CenterOn(UiRect::Of(item)); }

void Panel_StageList::MakePlanets() {
    for (const League& league : GameInfo().leagueInfo.list) {
        auto& planet = prefabPanelStage.Make<Panel_Stage>(&scrollRect->content->Object());
        // The toggle joins its group before `Show` switches the current planet on, so the group is
        // in place for that change.
        planet.toggle->SetGroup(toggleGroup);
        planet.Show(league);
        // The line runs through its points in the order they are added, which is the order of the
        // config list.
        lineConnector->points.push_back(&planet.toggle->GetRect());
        // The config list has to contain the current league, because the centring below and `Show`
        // both use this planet.
        if (league.typeLeague == Profile().currentLeague) currentStagePanel = &planet;
    }
    // Done after the loop, when the content holds all planets and not just those up to the current
    // one.
    CenterItem(currentStagePanel->Object());
}

Routine Panel_StageList::FadeInStageInfo(float delay) {
    const auto apply = [this](float alpha) { CanvasGroup_Extension::ChangeAlpha(*canvasGroupStageInfo, alpha); };
    // Hidden before the wait, or the info would stay visible during the delay and then vanish to
    // fade in.
    apply(0);
    co_await Seconds(delay);
    co_await Float_Extension::TweenTo(0, 1, kInfoFadeSeconds, apply);
}

Routine Panel_StageList::ScrollBackground() {
    const auto apply = [this](float x) { RawImage_Extension::ChangeUVRectX(*imageBackground, x); };
    while (true) co_await Float_Extension::TweenTo(0, 1, kBackgroundLapSeconds, apply, Interpolation::linear);
}
