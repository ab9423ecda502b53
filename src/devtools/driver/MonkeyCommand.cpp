// The driver's `monkey`: random taps, drags, back keys and trips to the background.
#include "devtools/driver/Driver.h"
#include "engine/Engine.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace {

constexpr int kLongestDrag = 30, kLongestPause = 24;  // frames
constexpr float kLongestAbsence = 3;                  // seconds

Vec2 AnyPoint(RandomStream& chance) {
    const float x = chance.Value();
    return Vec2(x, chance.Value()) * Screen::Size();
}

void TapAnywhere(Driver& driver) { driver.Tap(AnyPoint(driver.Chance())); }

// Most buttons have a label, so this gets further than blind taps do.
void TapAnyText(Driver& driver) {
    const auto texts = VisibleTexts();
    if (!texts.empty()) driver.Tap(texts[driver.Chance().Range(0, int(texts.size()))].screenPoint);
}

void DragAnywhere(Driver& driver) {
    const Vec2 from = AnyPoint(driver.Chance()), to = AnyPoint(driver.Chance());
    driver.Drag(from, to, driver.Chance().Range(1, kLongestDrag));
}

void PressBack(Driver& driver) { driver.PressBack(); }

void LeaveAndReturn(Driver& driver) {
    Engine::SetBackground(true);
    driver.Wait(driver.Chance().Range(0.0f, kLongestAbsence));
    Engine::SetBackground(false);
}

struct Move {
    int percent;
    void (*make)(Driver&);
};
constexpr Move kMoves[] = {
    {38, TapAnywhere}, {38, TapAnyText}, {17, DragAnywhere}, {6, PressBack}, {1, LeaveAndReturn}};

void MakeAnyMove(Driver& driver) {
    int roll = driver.Chance().Range(0, 100);
    for (const Move& move : kMoves)
        if ((roll -= move.percent) < 0) return move.make(driver);
}

const Driver::Command kMonkey("monkey", "SECONDS", [](Driver& driver, const Arguments& arguments) {
    Engine::SetBackground(false);
    for (const double end = Time::Real() + arguments.Number(0); Time::Real() < end;) {
        MakeAnyMove(driver);
        for (int pause = driver.Chance().Range(1, kLongestPause); pause > 0; --pause) driver.Step();
        // Sooner or later it finds the way out; it is here to go on.
        Engine::CancelQuit();
    }
});

}  // namespace
