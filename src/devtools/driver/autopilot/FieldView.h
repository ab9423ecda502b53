// The battlefield as the autopilot sees it: where things are on the screen, how they have moved since the last look,
// and how fast each kind of enemy has been dying. It reads nothing that a watchful player could not see.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class EnemyControler;
class PcPlayerControler;
class Shape;

// Vectors are (x, z) on the field.
struct Sighting {
    Vec2 center{0};
    Vec2 halfSize{0};
    Vec2 velocity{0};
    float growth = 0;  // Of its half width, a second.
    bool hurts = false;
    bool canBeShot = false;
    float secondsToKill = 0;  // Under the ship's fire.
    float worth = 0;          // Of shooting it or picking it up.
};

struct FieldPicture {
    Sighting ship;
    float firingRange = 0;
    std::vector<Sighting> things;
    std::vector<Sighting> warnedLanes;  // Where a meteor is about to fall.
};

class FieldView {
public:
    FieldPicture Look(const PcPlayerControler& ship);

private:
    struct Trace {
        Vec2 center{0};
        float halfWidth = 0;
        float hp = 0;
        float fullHp = 0;
    };
    // Recent shooting at one kind of enemy. It starts hopeful.
    struct KillRate {
        float healthBars = 0.25f;
        float seconds = 0.2f;
    };

    Sighting Follow(const void* identity, Vec2 center, Vec2 halfSize);
    void SeeShape(const Shape& shape, FieldPicture& picture);
    void SeeEnemy(const Shape& shape, const EnemyControler& enemy, Sighting& sighting, const Sighting& ship);
    void LearnFromTarget();

    struct Target {
        const void* identity = nullptr;
        std::string kind;
        float depth = 0;
    };

    std::map<const void*, Trace> traces;  // The keys are only compared.
    std::map<const void*, Trace> lastTraces;
    std::map<std::string, KillRate> killRates;
    Target target;  // The nearest enemy in the line of fire.
    Target lastTarget;
    double lastLook = 0;
    float elapsed = 0;  // Game seconds between the last two looks.
};
