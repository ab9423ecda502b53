// The driver's `autopilot` command: a fair, decent player. It looks at the field a few times a second, answers late and
// a little off, and works the game only with a finger. It takes a final dash when one is offered and uses no other
// consumable.
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "data/DataManager.h"
#include "devtools/driver/Driver.h"
#include "devtools/driver/autopilot/LaneChoice.h"
#include "engine/Engine.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/consumables/ConsumableItemManager.h"
#include "gameplay/overlays/ResultsManager.h"
#include "gameplay/tutorial/TutorialController.h"

namespace {

constexpr double kLongestRun = 1800;  // Seconds.
constexpr double kThinkingSeconds = 0.8;
constexpr float kUnsteadiness = 0.3f;  // World units by which a move may miss.
constexpr float kInattention = 0.06f;  // The share of looks that are not acted on.
constexpr float kOpeningNudge = 0.6f;

// As fractions of the screen: where the thumb comes down, and how near the edge it goes before it is lifted.
const Vec2 kThumbRest{0.5f, 0.3f};
constexpr float kThumbMargin = 0.03f;

class Autopilot {
public:
    explicit Autopilot(Driver& driver) : driver(driver) {}

    void Fly(double seconds) {
        const std::int64_t end = driver.StepsAfter(seconds);
        while (driver.Steps() < end && !ResultsManager::isShowing() && !Engine::WantsToQuit()) Act();
        Lift();
    }

private:
    void Act() {
        const GamePlayManager* battle = GamePlayManager::GetInstance();
        PcPlayerControler* ship = battle ? PcPlayerManager::CurrentShip() : nullptr;
        if (ship && battle->IsSettled()) {
            DismissAchievement();
        } else if (ship && !battle->HasEnded() && ConsumableItemManager::Instance()->IsAskingForUsingFinalDash()) {
            TakeFinalDash();
        } else if (ship && ship->canTouch && Time::Scale() > 0) {
            Steer(ship);
        } else {
            Lift();
            driver.Step();
        }
    }

    // One look, and the frames until the hand follows it.
    void Steer(Handle<PcPlayerControler> ship) {
        const FieldPicture picture = view.Look(*ship);
        // The first look shows no movement yet.
        if (!hasLooked) course = ship->Position().x;
        const bool reacts = std::exchange(hasLooked, true) && driver.Chance().Value() > kInattention;
        float next = reacts ? ChooseLane(picture, course, reflexes) : course;
        if (TutorialController::singleton().state == TutorialController::State::show) {
            next = ship->Position().x > 0 ? -kOpeningNudge : kOpeningNudge;
        }
        const int frames = RoundToInt(reflexes.delay * Engine::kFramesPerSecond);
        for (int frame = 0; frame < frames && ship; ++frame) {
            MoveFinger(*ship);
            driver.Step();
        }
        if (std::exchange(course, next) != next) miss = driver.Chance().Range(-kUnsteadiness, kUnsteadiness);
    }

    void MoveFinger(const PcPlayerControler& ship) {
        if (!finger) {
            finger = kThumbRest * Screen::Size();
            Input::FeedPointerButton(true, *finger);
            return;
        }
        const float x = ship.Position().x;
        const float step = MoveTowards(x, std::clamp(course + miss, -kFieldEdge, kFieldEdge),
                                       reflexes.speed / Engine::kFramesPerSecond) -
                           x;
        if (std::abs(step) < 0.01f) return;
        finger->x += step / (ship.steering().screenToGameMultiplier() * Profile().sensitive);
        Input::FeedPointerMove(*finger);
        if (std::abs(finger->x / Screen::Size().x - 0.5f) > 0.5f - kThumbMargin) Lift();
    }

    void Lift() {
        if (finger) Input::FeedPointerButton(false, *std::exchange(finger, std::nullopt));
    }

    void TakeFinalDash() {
        Lift();
        driver.Wait(kThinkingSeconds);
        const ConsumableItemManager* consumables = ConsumableItemManager::Instance();
        if (consumables->IsAskingForUsingFinalDash()) driver.Tap(ScreenPointOf(consumables->btn_FinalDash->Object()));
    }

    void DismissAchievement() {
        Lift();
        if (!driver.WaitUntil(ResultsManager::isShowing, kThinkingSeconds)) driver.PressBack();
    }

    Driver& driver;
    FieldView view;
    Reflexes reflexes;
    std::optional<Vec2> finger;  // While it is down.
    float course = 0;
    float miss = 0;
    bool hasLooked = false;
};

const Driver::Command kCommand("autopilot", "[SECONDS]", [](Driver& driver, const Arguments& arguments) {
    Autopilot(driver).Fly(arguments.Number(0, kLongestRun));
});

}  // namespace
