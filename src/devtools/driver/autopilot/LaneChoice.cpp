#include "devtools/driver/autopilot/LaneChoice.h"

#include <algorithm>

namespace {

constexpr float kLaneStep = 0.2f;
constexpr float kHorizon = 2.4f;  // Seconds.
constexpr float kTimeStep = 0.04f;
constexpr float kClearance = 0.6f;      // Room that the pilot likes to have beside a danger.
constexpr float kShotSpeed = 38;        // As the pilot judges it.
constexpr float kSafetySeconds = 0.5f;  // By which a kill must beat the collision.
constexpr float kAimingLead = 6;        // How far beyond its range the pilot already lines up.

constexpr float kCollisionCost = 14;
constexpr float kWarnedLaneCost = 7;
constexpr float kCostPerUnitMoved = 0.03f;
constexpr float kCostPerUnitFromMiddle = 0.012f;
constexpr float kBonusForHoldingCourse = 0.04f;

// The ship's way to one lane.
struct Path {
    float start;  // When the new choice takes effect.
    float lane;
    float now;
    float course;
    Reflexes reflexes;

    float XAt(float time) const {
        if (time < reflexes.delay) return MoveTowards(now, course, reflexes.speed * time);
        return MoveTowards(start, lane, reflexes.speed * (time - reflexes.delay));
    }
    float Arrival() const { return reflexes.delay + std::abs(lane - start) / reflexes.speed; }
};

// When the thing is level with the ship. Empty (first > second) if it never is within the horizon.
std::pair<float, float> PassingTimes(const Sighting& thing, const Sighting& ship) {
    const float gap = thing.center.y - ship.center.y;
    const float reach = thing.halfSize.y + ship.halfSize.y + kClearance + std::abs(thing.velocity.y) * kTimeStep;
    const float closing = -thing.velocity.y;
    if (std::abs(closing) < 0.1f) return {0, std::abs(gap) < reach ? kHorizon : -1};
    const auto [first, last] = std::minmax({(gap - reach) / closing, (gap + reach) / closing});
    return {std::max(first, 0.0f), std::min(last, kHorizon)};
}

float XAt(const Sighting& thing, float time) { return thing.center.x + thing.velocity.x * time; }

// From 0 (well clear) to 1 (a hit).
float Closeness(float distance, float touching) { return Clamp01(1 - (distance - touching) / kClearance); }

float DangerOf(const Sighting& thing, const Sighting& ship, const Path& path) {
    const auto [first, last] = PassingTimes(thing, ship);
    float danger = 0;
    for (float time = first; time <= last; time += kTimeStep) {
        const float touching = thing.halfSize.x + thing.growth * std::min(time, 1.0f) + ship.halfSize.x;
        const float closeness = Closeness(std::abs(XAt(thing, time) - path.XAt(time)), touching);
        const float urgency = (1 - time / kHorizon) / (time + 0.3f);
        danger = std::max(danger, kCollisionCost * urgency * closeness);
    }
    return danger;
}

float RewardOf(const Sighting& pickUp, const Sighting& ship, const Path& path) {
    const auto [first, last] = PassingTimes(pickUp, ship);
    if (first > last) return 0;
    const float time = (first + last) / 2;
    // Drops soon lose their sideways speed.
    const float distance = std::abs(XAt(pickUp, std::min(time, 0.3f)) - path.XAt(time));
    return pickUp.worth * Closeness(distance, ship.halfSize.x) / (1 + time);
}

float ValueOf(const FieldPicture& picture, const Path& path) {
    const Sighting& ship = picture.ship;
    const float aimingRange = picture.firingRange + kAimingLead;
    float value = 0;
    float gunsFreeAt = path.Arrival();
    bool hasTarget = false;
    for (const Sighting& thing : picture.things) {
        if (!thing.hurts) {
            value += RewardOf(thing, ship, path);
            continue;
        }
        float danger = DangerOf(thing, ship, path);
        const float depth = thing.center.y - ship.center.y;
        const float flight = depth / kShotSpeed;
        const float offCenter = std::abs(XAt(thing, flight + path.reflexes.delay) - path.lane) / thing.halfSize.x;
        if (thing.canBeShot && depth > 0 && depth < aimingRange && offCenter < 0.9f) {
            const float firingStarts = gunsFreeAt;
            gunsFreeAt += thing.secondsToKill;
            const float timeLeft = PassingTimes(thing, ship).first - firingStarts - flight / 2 - kSafetySeconds;
            const float killed = Clamp01(timeLeft / std::max(thing.secondsToKill, 0.01f));
            // With no way through, the weakest spot is still the best.
            danger *= killed >= 1 ? 0 : 1 - killed / 2;
            const float aim = (1 - offCenter / 4) * (1 - depth / aimingRange / 2) * (0.5f + killed / 2);
            value += thing.worth * aim * (std::exchange(hasTarget, true) ? 0.15f : 1);
        }
        value -= danger;
    }
    for (const Sighting& lane : picture.warnedLanes) {
        value -= kWarnedLaneCost * Closeness(std::abs(lane.center.x - path.lane), lane.halfSize.x + ship.halfSize.x);
    }
    if (std::abs(path.lane - path.course) < kLaneStep / 2) value += kBonusForHoldingCourse;
    return value - kCostPerUnitMoved * std::abs(path.lane - path.start) - kCostPerUnitFromMiddle * std::abs(path.lane);
}

}  // namespace

float ChooseLane(const FieldPicture& picture, float course, const Reflexes& reflexes) {
    // Shots meet the nearest enemy first.
    FieldPicture sorted = picture;
    std::ranges::sort(sorted.things, {}, [](const Sighting& thing) { return thing.center.y; });

    const float now = picture.ship.center.x;
    const float start = MoveTowards(now, course, reflexes.speed * reflexes.delay);
    float best = course;
    float bestValue = -INFINITY;
    const int steps = RoundToInt(kFieldEdge / kLaneStep);
    for (int step = -steps; step <= steps; ++step) {
        const float lane = static_cast<float>(step) * kLaneStep;
        const float value = ValueOf(sorted, {start, lane, now, course, reflexes});
        if (value > bestValue) {
            bestValue = value;
            best = lane;
        }
    }
    return best;
}
