/*
 * Plays a pretend advert: Play makes the screen and starts Run, which counts the seconds frame by
 * frame, reports completion and swaps the skip button for the close button. The screen then stays
 * up until Close.
 */
#include "platform/local/support/SimulatedAdvert.h"

#include <cmath>

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"

REGISTER_COMPONENT(SimulatedAdvert, FIELDS(length, progress, txtStatus, btnSkip, btnClose), ACTIONS(Close));

void SimulatedAdvert::Play(bool isRewarded, Callback<> onCompleted, Callback<> onClosed) {
    SimulatedAdvert& advert = Template("Platform/SimulatedAdvert").Make<SimulatedAdvert>();
    advert.Object().KeepAcrossScenes();
    advert.closed = std::move(onClosed);
    advert.StartRoutine(advert.Run(isRewarded, std::move(onCompleted)));
}

void SimulatedAdvert::Close() {
    Object().DestroyNow();
    closed();
}

Routine SimulatedAdvert::Run(bool isRewarded, Callback<> onCompleted) {
    // Unscaled time keeps the advert running while the game's own time is stopped. A length of 0
    // skips the loop, and with it the division.
    for (float played = 0; played < length; played += Time::UnscaledDelta()) {
        progress->SetValue(played / length);
        // Rounded up, so the countdown does not reach 0 while it plays: 3.2 seconds into 5 it says
        // 2.
        txtStatus->text = fmt::format("{} in {}", isRewarded ? "Reward" : "Ends", std::ceil(length - played));
        co_await NextFrame();
    }
    progress->SetValue(1);
    txtStatus->text = isRewarded ? "Reward earned!" : "Thanks for watching!";
    btnSkip->SetActive(false);
    btnClose->SetActive(true);
    onCompleted();
}
