/*
 * Turns a wish to press something into taps at points of the screen, by looking, tapping and
 * looking again. Reach comes before each press: it repeats AnswerPopup until the target is free.
 * PressUntil wraps Press in a check of the outcome, because a popup can come up between the look
 * and the tap. A target that stays out of reach, or a tap without effect, ends in an exception
 * that quotes the texts on the screen.
 */
#include "Finger.h"

#include <sstream>
#include <stdexcept>

#include "devtools/driver/Driver.h"
#include "devtools/driver/ObjectPath.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/PointerDispatch.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr double kGlance = 0.25;  // Seconds between two looks at the screen.
constexpr int kGlancesBeforeGoingBack = 8;
constexpr int kMostGlances = 400;
constexpr int kMostTries = 5;

// Refusals come first, so that nothing is agreed to.
constexpr std::string_view kAnswers[] = {"Cancel", "No", "Later", "Close", "Collect", "Great!", "OK", "Claim All"};

// The button that a tap there would press.
const Button* ButtonAt(Vec2 point) {
    const SceneObject* touched = PointerDispatch::ObjectAt(point);
    const Button* button = touched ? touched->GetInParents<Button>() : nullptr;
    return button && button->interactable ? button : nullptr;
}

// Finding the target is not enough: what a tap on its point would press must be the target's own
// button, which fails when something lies over it.
bool CanTap(const std::string& path) {
    const SceneObject* target = FindObjectAt(path);
    const Button* button = target ? ButtonAt(ScreenPointOf(*target)) : nullptr;
    return button && button == target->GetInParents<Button>();
}

[[noreturn]] void Fail(std::string problem) {
    problem += "; the screen shows:";
    for (const VisibleText& visible : VisibleTexts()) problem += " \"" + visible.text + '"';
    throw std::runtime_error(problem);
}

}  // namespace

void Finger::Play(const std::string& script) {
    std::istringstream lines(script);
    driver.Run(lines, "campaign");
}

void Finger::Reach(const std::string& path) {
    int idleGlances = 0;
    for (int glance = 0; !CanTap(path); ++glance) {
        // At 0.25 seconds a glance, this gives up after 100 seconds; going back takes 8 glances in
        // a row, or 2 seconds, without a popup to answer.
        if (glance == kMostGlances) Fail("cannot reach " + path);
        idleGlances = AnswerPopup() ? 0 : idleGlances + 1;
        if (idleGlances == kGlancesBeforeGoingBack) {
            driver.PressBack();
            idleGlances = 0;
        }
        driver.Wait(kGlance);
    }
}

void Finger::Press(const std::string& path) {
    Reach(path);
    driver.Tap(ScreenPointOf(RequireObjectAt(path)));
}

void Finger::PressUntil(const std::string& path, const std::function<bool()>& hasWorked) {
    // The first check does not wait, so nothing is tapped if the aim is already met. Each of the
    // up to five presses then gets a second to work.
    for (int tries = 0; !driver.WaitUntil(hasWorked, tries > 0 ? 1 : 0); ++tries) {
        if (tries == kMostTries) Fail("nothing comes of tapping " + path);
        Press(path);
    }
}

void Finger::Open(const std::string& button, const std::string& landmark) {
    Reach(button);
    PressUntil(button, [&] { return FindObjectAt(landmark) != nullptr; });
}

bool Finger::AnswerPopup() {
    const std::string guidesChoice = "/Tutorial/Overlay/Focus";
    if (CanTap(guidesChoice)) {
        driver.Tap(ScreenPointOf(RequireObjectAt(guidesChoice)));
        return true;
    }
    const std::vector<VisibleText> texts = VisibleTexts();
    for (const std::string_view answer : kAnswers) {
        for (const VisibleText& visible : texts) {
            const Button* button = visible.text == answer ? ButtonAt(visible.screenPoint) : nullptr;
            if (!button || button != visible.object->GetInParents<Button>()) continue;
            driver.Tap(visible.screenPoint);
            return true;
        }
    }
    return false;
}
