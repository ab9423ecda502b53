/*
 * Works out a league's made-up players from the settings document and one random stream, whose
 * seed is the league, plus the week for the top league. Each place takes an unused name, a score
 * on a power curve towards the boss gate, and a line-up that improves with progress through the
 * game. Because all draws share the stream, adding, dropping or reordering one changes every rival
 * after it.
 */
#include "platform/local/scores/Rivals.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/data/Reader.h"
#include "platform/SignInProvider.h"

namespace {

constexpr int kScoreStep = 10;

struct RivalSettings {
    void Validate() const {
        // Each place uses up one name, so too few would leave nothing to draw from. The number of
        // avatars is a divisor in RivalsOf, so it must not be zero.
        if (perLeague > std::ssize(names) || avatars.empty())
            throw std::invalid_argument("a league's rivals need a name each, and at least one avatar");
    }

    int perLeague = 0;
    // Above 1 it thins out the high scores: with 2, a standing of 0.5 earns a quarter of the gate.
    float scoreExponent = 1;
    float leftDroneFrom = 0, rightDroneFrom = 0;
    std::vector<std::string> avatars, names;
};
BOOST_DESCRIBE_STRUCT(RivalSettings, (), (perLeague, scoreExponent, leftDroneFrom, rightDroneFrom, avatars, names))

// `progress` is how far through the whole game the rival is, from 0 to 1.
int LevelAt(float progress, const ScoreRules::Craft& craft) {
    // Rounds down, so the top level needs a progress of 1: with maxLevel 10, a progress of 0.5
    // gives 1 + 4 = 5.
    return 1 + static_cast<int>(progress * static_cast<float>(craft.maxLevel - 1));
}

nlohmann::ordered_json LineUp(const ScoreRules& rules, const RivalSettings& settings, float progress,
                              RandomStream& chance) {
    const int shipsOwned = 1 + static_cast<int>(progress * static_cast<float>(rules.ships.size() - 1));
    // Range must leave out its upper bound, as the indexing here relies on it. With five ships and
    // a progress of 0.5, shipsOwned is 3 and the draw is index 1 or 2.
    const ScoreRules::Craft& ship = rules.ships.at(chance.Range(shipsOwned / 2, shipsOwned));
    nlohmann::ordered_json team{{"shipType", ship.type}, {"bulletLevel", LevelAt(progress, ship)}};

    const auto equip = [&](const std::string& side, float from) {
        // Drawn even when progress is too low for a drone, so that the number of draws stays the
        // same for each rival.
        const ScoreRules::Craft& drone = rules.drones.at(chance.Range(0, static_cast<int>(rules.drones.size())));
        team[side + "DroneType"] = progress >= from ? drone.type : 0;
        team[side + "DroneLevel"] = progress >= from ? LevelAt(progress, drone) : 0;
    };
    equip("left", settings.leftDroneFrom);
    equip("right", settings.rightDroneFrom);
    return team;
}

RivalSettings Settings() { return Resources::Document("Data", "LocalRivals").As<RivalSettings>(); }

[[maybe_unused]] const bool kReadAtStart = Resources::AddReader([] { Settings(); });

}  // namespace

std::vector<ScoreEntry> RivalsOf(const ScoreRules& rules, int league, int week) {
    const RivalSettings settings = Settings();
    RandomStream chance(league + (league == rules.TopLeague() ? week : 0));
    std::vector<std::string> unusedNames = settings.names;

    std::vector<ScoreEntry> rivals;
    for (int place = 0; place < settings.perLeague; ++place) {
        const auto name = unusedNames.begin() + chance.Range(0, static_cast<int>(unusedNames.size()));
        // Looked up in the full list, not the shrinking one, so a name keeps its avatar in every
        // league and week.
        const auto face = (std::ranges::find(settings.names, *name) - settings.names.begin()) % settings.avatars.size();
        // Places get separate bands, rising with the place: of ten, place 0 stands between 0.05
        // and 0.1, and place 9 between 0.95 and 1.
        const float standing = (static_cast<float>(place) + chance.Range(0.5f, 1.0f)) / settings.perLeague;
        const double steps = std::pow(standing, settings.scoreExponent) * rules.bossGates[league] / kScoreStep;
        // Whole steps only, and at least one: a gate of 5000, an exponent of 2 and a standing of
        // 0.5 give 125 steps, a score of 1250.
        const int score = std::max(static_cast<int>(steps), 1) * kScoreStep;

        nlohmann::ordered_json team{{"userId", "rival-" + *name},
                                    {"fullName", *name},
                                    {"avatarUrl", PlayerAccount::kArtScheme + settings.avatars[face]}};
        team.update(LineUp(rules, settings, (static_cast<float>(league) + standing) / rules.bossGates.size(), chance));
        team["score"] = score;
        rivals.push_back({"", score, team.dump()});
        // Must come last, as it invalidates the iterator that the lines above read.
        unusedNames.erase(name);
    }
    return rivals;
}
