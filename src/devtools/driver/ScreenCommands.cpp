// The driver's commands that read the screen and touch it. A target is a visible "TEXT" or an object's /PATH.
#include <fmt/core.h>

#include <ostream>

#include "devtools/driver/Driver.h"
#include "devtools/driver/ObjectPath.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace {

constexpr int kDragFrames = 10;

// Lets a script match a text that is broken over several lines, and keeps each printed text on one
// line. The wanted text goes through it too, or the two could differ in a line break alone.
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// A whole match is preferred to a part of a longer text, and of equals the one drawn last.
std::optional<Vec2> FindText(const std::string& wanted) {
    std::optional<Vec2> whole, part;
    for (const VisibleText& visible : VisibleTexts()) {
        const std::string text = OnOneLine(visible.text);
        // Each later match overwrites the earlier one of its sort, which leaves the one drawn
        // last. For "Play", a "Play again" drawn on top only fills `part`, and a plain "Play"
        // below it still wins.
        if (text.find(wanted) != std::string::npos) (text == wanted ? whole : part) = visible.screenPoint;
    }
    return whole ? whole : part;
}

std::optional<Vec2> FindTarget(const Arguments& arguments) {
    if (!arguments.IsPath(0)) return FindText(OnOneLine(arguments.Text(0)));
    const SceneObject* object = FindObjectAt(arguments.Text(0));
    return object ? std::optional(ScreenPointOf(*object)) : std::nullopt;
}

// Lists what is visible, so that a failed script can be understood from its message alone.
[[noreturn]] void FailShowingScreen(std::string problem) {
    problem += "; the screen shows:";
    for (const VisibleText& visible : VisibleTexts()) problem += fmt::format(" \"{}\"", OnOneLine(visible.text));
    throw std::runtime_error(problem);
}

Vec2 RequireTarget(const Arguments& arguments) {
    const std::optional<Vec2> point = FindTarget(arguments);
    if (!point) FailShowingScreen("it is not there");
    return *point;
}

// One body serves both waits. The target is looked up anew at each test, since it may appear, move
// or vanish meanwhile. Waiting for it to be gone is also satisfied by a target that was never
// there.
template <bool kPresent>
void WaitForTarget(Driver& driver, const Arguments& arguments) {
    const auto done = [&] { return FindTarget(arguments).has_value() == kPresent; };
    if (!driver.WaitUntil(done, arguments.Number(1, Driver::kUsualPatience))) FailShowingScreen("timed out");
}

void ExpectNo(Driver&, const Arguments& arguments) {
    if (FindTarget(arguments)) FailShowingScreen("it is there");
}

void PrintTexts(Driver& driver, const Arguments&) {
    for (const VisibleText& visible : VisibleTexts()) driver.Output() << OnOneLine(visible.text) << '\n';
}

// As on a screenshot, a positive DY is downwards.
void DragFromMiddle(Driver& driver, const Arguments& arguments) {
    // Screen points count upwards, so DY changes its sign: a DY of 100 ends 100 pixels below the
    // middle. Without a DY the drag is level.
    const Vec2 middle = Screen::Size() / 2.0f;
    driver.Drag(middle, middle + Vec2(arguments.Number(0), -arguments.Number(1, 0)), kDragFrames);
}

// Y is counted from the top, as in a picture: on a screen 1920 high, a Y of 200 becomes 1720.
void TapAtPixel(Driver& driver, const Arguments& arguments) {
    driver.Tap(Vec2(arguments.Number(0), Screen::Height() - arguments.Number(1)));
}

void Type(Driver& driver, const Arguments& arguments) {
    Input::FeedText(arguments.Text(0));
    // Gives the game a frame to take in the text before the next command looks at the screen.
    driver.Step();
}

const Driver::Command kCommands[] = {
    {"texts", "", PrintTexts},
    {"expect", "\"TEXT\"|/PATH", [](Driver&, const Arguments& arguments) { RequireTarget(arguments); }},
    {"expect-no", "\"TEXT\"|/PATH", ExpectNo},
    {"wait-for", "\"TEXT\"|/PATH [SECONDS]", WaitForTarget<true>},
    {"wait-gone", "\"TEXT\"|/PATH [SECONDS]", WaitForTarget<false>},
    {"tap", "\"TEXT\"|/PATH", [](Driver& driver, const Arguments& arguments) { driver.Tap(RequireTarget(arguments)); }},
    {"tap-at", "X Y", TapAtPixel},
    {"drag", "DX [DY]", DragFromMiddle},
    {"type", "\"TEXT\"", Type},
    {"back", "", [](Driver& driver, const Arguments&) { driver.PressBack(); }},
};

}  // namespace
