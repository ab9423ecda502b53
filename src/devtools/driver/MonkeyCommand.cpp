// The driver's `monkey`, which makes random taps, drags, back keys and trips to the background and then prints the
// screens it has been on, and `go-home`, which stumbles about in the same way until it is at the league home.
#include <ostream>
#include <set>

#include "core/popups/AnimatedPopup.h"
#include "core/scenes/SceneLoader.h"
#include "data/DataManager.h"
#include "data/records/Zorv_EnergyData.h"
#include "devtools/driver/Driver.h"
#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "gameplay/battle/GamePlayManager.h"
#include "meta/league/LeaderboardController.h"
#include "ui/navigation/PanelNavigationController.h"

namespace {

constexpr int kLongestDrag = 30, kLongestPause = 24;  // frames
constexpr float kLongestAbsence = 3;                  // seconds
constexpr double kLongestWayHome = 900;               // seconds; a new player has the guided lessons to get through
constexpr float kSteeringShare = 0.85f;
// Inputs that text handling may stumble over: a plain name, a lone space, markup with format and
// escape characters, letters outside ASCII with an emoji, and 35 digits in a row.
constexpr const char* kTypedTexts[] = {"Ada", " ", "<b>{}%s\"\\", "Đội bay 星 🚀",
                                       "12345678901234567890123456789012345"};

// Climbs from whatever a touch would hit, so a hit on a button's label counts as a hit on the
// button. It ends at null when something else lies on top or nothing is hit.
bool IsUnderFinger(const SceneObject& object) {
    const SceneObject* touched = PointerDispatch::ObjectAt(ScreenPointOf(object));
    while (touched && touched != &object) touched = touched->Parent();
    return touched != nullptr;
}

// With time stopped a battle does not count as flight, so AnyMove then picks from its full table
// and can work the menus.
bool IsInFlight() {
    const GamePlayManager* battle = GamePlayManager::GetInstance();
    return battle && !battle->HasEnded() && Time::Scale() > 0;
}

// Being home means that the play button could be tapped right now: nothing is loading or sliding,
// time runs at its normal rate, and nothing covers the button. A weaker test would let a script go
// on too early.
bool IsAtLeagueHome() {
    const auto* league = World::Find<LeaderboardController>();
    if (!league || SceneLoader::isLoading || league->panelNavigationController->isTransitioning()) return false;
    return Time::Scale() == 1 && league->buttonPlay->IsInteractable() && IsUnderFinger(league->buttonPlay->Object());
}

// The smallest of the three amounts stands for all, so a single negative one fails. Without a
// profile there is nothing to check.
void RequireSoundWallet() {
    DataManager* profile = DataManager::Instance();
    if (profile && std::min({profile->mineral, profile->diamond, profile->energyData().currentEnergy}) < 0)
        throw std::runtime_error("the wallet is negative");
}

// Each command builds its own, so the tap counts and the list of screens start empty every time.
class Monkey {
public:
    // `chance` refers to the driver's own random stream, so every draw here moves that stream on,
    // and adding or reordering draws changes all later moves.
    explicit Monkey(Driver& driver) : driver(driver), chance(driver.Chance()) { Engine::SetBackground(false); }

    void Roam(double seconds) {
        // The end is counted in driver steps and tested only between moves, so the last move and
        // its pause may run past it. Screens are noted after the pause, when a tap has had time to
        // open one.
        for (const std::int64_t end = driver.StepsAfter(seconds); driver.Steps() < end;) {
            Make(AnyMove());
            NoteScreens();
        }
        for (const std::string& screen : screens) driver.Output() << "reached " << screen << '\n';
    }

    void GoHome(double seconds) {
        // Home is tested before the first move, so nothing is touched when the game is already
        // there.
        for (const std::int64_t end = driver.StepsAfter(seconds); !IsAtLeagueHome();) {
            if (driver.Steps() > end) FailShowingScreen();
            // Range leaves out its upper end, so one move in three is the back key, which helps
            // out of nested menus; the rest come from AnyMove, which can also pick it.
            Make(chance.Range(0, 3) == 0 ? &Monkey::PressBack : AnyMove());
        }
    }

private:
    using Move = void (Monkey::*)();

    // The special cases come before the table: in flight 85 of 100 moves are drags at once, and
    // with a focused input field half of the remaining ones type. Only what is left is drawn by
    // percentage.
    Move AnyMove() {
        // In flight it mostly steers, or the pause menu would end every battle at once.
        if (IsInFlight() && chance.Value() < kSteeringShare) return &Monkey::Drag;
        if (InputField::Focused() && chance.Range(0, 2) == 0) return &Monkey::Type;
        constexpr std::pair<int, Move> kPercentages[] = {{48, &Monkey::TapControl}, {20, &Monkey::TapAnywhere},
                                                         {10, &Monkey::TapText},    {17, &Monkey::Drag},
                                                         {4, &Monkey::PressBack},   {1, &Monkey::LeaveAndReturn}};
        int roll = chance.Range(0, 100);
        // The roll, 0 to 99, is lowered by each share until it turns negative. A roll of 70
        // becomes 22, then 2, then -8, which picks TapText. The shares must add up to 100, or a
        // high roll would run off the end and the result would be read there.
        return std::ranges::find_if(kPercentages, [&](const auto& move) { return (roll -= move.first) < 0; })->second;
    }

    // The pause is at least one frame, so the game can react before the wallet is checked.
    // Checking after each move keeps a failure close to the move that caused it.
    void Make(Move move) {
        (this->*move)();
        for (int pause = chance.Range(1, kLongestPause); pause > 0; --pause) driver.Step();
        // Sooner or later it finds the way out; it is here to go on.
        Engine::CancelQuit();
        RequireSoundWallet();
    }

    Vec2 AnyPoint() {
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated; otherwise one seed could give different points with different compilers.
        const float x = chance.Value();
        return Vec2(x, chance.Value()) * Screen::Size();
    }

    // The less a control has been tapped the likelier it is, which leads into the far corners of the menus.
    void TapControl() {
        SceneObject* chosen = nullptr;
        float bestDraw = 0;
        for (const CanvasItem& item : Canvas::Items(false)) {
            const auto* control = dynamic_cast<const Control*>(item.widget);
            if (!control || !control->IsInteractable()) continue;
            // The highest draw wins. A control never tapped draws up to 1, one tapped three times
            // only up to 0.25, so it can still win but seldom does.
            const float draw = chance.Value() / static_cast<float>(1 + taps[KeyOf(control->Object())]);
            // The cheap comparison comes first, so the hit test runs only for a control that would
            // take the lead. Covered controls never become the choice.
            if (draw <= bestDraw || !IsUnderFinger(control->Object())) continue;
            bestDraw = draw;
            chosen = &control->Object();
        }
        if (!chosen) return;
        ++taps[KeyOf(*chosen)];
        driver.Tap(ScreenPointOf(*chosen));
    }

    // Counting by names rather than by address lets a count outlive a screen that is closed and
    // built again. Siblings of the same name share one count.
    static std::string KeyOf(const SceneObject& object) {
        return object.Parent() ? KeyOf(*object.Parent()) + '/' + object.name : object.name;
    }

    void TapAnywhere() { driver.Tap(AnyPoint()); }

    // Even one that is covered, disabled or on its way out.
    void TapText() {
        const auto texts = VisibleTexts();
        // The test for emptiness must come first, since there is no valid index to draw from an
        // empty list.
        if (!texts.empty()) driver.Tap(texts[chance.Range(0, static_cast<int>(texts.size()))].screenPoint);
    }

    void Drag() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        driver.Drag(from, to, chance.Range(1, kLongestDrag));
    }

    void Type() { Input::FeedText(kTypedTexts[chance.Range(0, static_cast<int>(std::size(kTypedTexts)))]); }

    void PressBack() { driver.PressBack(); }

    // The game is back in the foreground before Make begins its pause, so the effects of returning
    // show up before the wallet check.
    void LeaveAndReturn() {
        Engine::SetBackground(true);
        driver.Wait(chance.Range(0.0f, kLongestAbsence));
        Engine::SetBackground(false);
    }

    // A screen is known by the component that controls it.
    void NoteScreens() {
        screens.insert(Scenes::ActiveName());
        for (const CanvasItem& item : Canvas::Items(false)) {
            // The climb starts only at controls, so a panel or popup is noted once something on it
            // can be operated. All its ancestors are looked at, and the set drops the many
            // repeats.
            if (!dynamic_cast<const Control*>(item.widget)) continue;
            for (const SceneObject* object = &item.widget->Object(); object; object = object->Parent()) {
                for (int i = 0; i < object->ComponentCount(); ++i) NoteScreen(object->ComponentAt(i));
            }
        }
    }

    void NoteScreen(const Component& component) {
        if (dynamic_cast<const PanelController*>(&component) || dynamic_cast<const AnimatedPopup*>(&component))
            screens.emplace(component.Type().name);
    }

    // The visible texts go into the message because they show where the search got stuck.
    [[noreturn]] static void FailShowingScreen() {
        std::string problem = "found no way home from the scene " + Scenes::ActiveName() + ", which shows:";
        for (const VisibleText& visible : VisibleTexts()) problem += " \"" + visible.text + '"';
        throw std::runtime_error(problem);
    }

    Driver& driver;
    RandomStream& chance;
    std::map<std::string, int> taps;  // By the control's path.
    std::set<std::string> screens;
};

const Driver::Command kCommands[] = {
    {"monkey", "SECONDS", [](Driver& driver, const Arguments& arguments) { Monkey(driver).Roam(arguments.Number(0)); }},
    {"go-home", "[SECONDS]",
     [](Driver& driver, const Arguments& arguments) { Monkey(driver).GoHome(arguments.Number(0, kLongestWayHome)); }},
};

}  // namespace
