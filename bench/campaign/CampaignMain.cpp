// tessarine-campaign: plays the whole game from a first start, prints the balance tables and fails on a missed target.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <list>

#include "Campaign.h"
#include "GameProcess.h"
#include "Report.h"
#include "Targets.h"

namespace {

struct Request {
    std::vector<std::uint64_t> seeds{1, 2, 3, 4, 5};
    int lastLeague = kLegends;
    float slack = 1;
    bool withoutMiser = false;
    bool listsBattles = false;
};

BattleLog PlayAll(const Request& request) {
    // A list, because a GameProcess can be neither copied nor moved and has to stay where it was
    // built.
    std::list<GameProcess> games;
    for (const std::uint64_t seed : request.seeds) {
        // The constructor starts the child at once, so the games run side by side: ten for five
        // seeds, or five without the miser. The lambda is called within the constructor, so its
        // references still hold.
        games.emplace_back(seed, [&] { return Campaign(seed, request.lastLeague).PlayAsSpender(); });
        if (request.withoutMiser) continue;
        games.emplace_back(seed, [&] { return Campaign(seed, request.lastLeague).PlayAsMiser(); });
    }
    BattleLog log;
    // Collected in the order of starting, whichever ends first, so each seed's battles stay
    // together, the spender's before the miser's. If one game failed, the exception destroys the
    // list, which kills those still running.
    for (GameProcess& game : games) std::ranges::copy(game.Finish(), std::back_inserter(log));
    return log;
}

// Returns whether every target is met.
bool Report(const Request& request, const BattleLog& log) {
    if (request.listsBattles) PrintEveryBattle(log);
    PrintLeagues(log);
    PrintSeeds(log, request.seeds);
    bool isMet = true;
    for (const std::uint64_t seed : request.seeds) {
        for (const std::string& miss : MissedTargets(BattlesOfSeed(log, seed), request.lastLeague, request.slack)) {
            fmt::print("\nMissed with seed {}: {}", seed, miss);
            isMet = false;
        }
    }
    fmt::print("\n{}", isMet ? "Every target is met.\n" : "");
    return isMet;
}

}  // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App app("Plays Tessarine's campaign and checks its balance.", "tessarine-campaign");
    app.add_option("--seeds", request.seeds, "One campaign for each")->capture_default_str();
    // The count doubles as an index from 0: after 9 wins the player stands in league 9, the top
    // one.
    app.add_option("--leagues", request.lastLeague, "Stop after winning this many")->check(CLI::Range(1, kLegends));
    app.add_option("--slack", request.slack, "Widen the targets' limits by this factor")->check(CLI::Range(1.0, 2.0));
    app.add_flag("--no-miser", request.withoutMiser, "Leave out the ship that is never upgraded");
    app.add_flag("--battles", request.listsBattles, "List every battle");
    // This returns from main by itself after --help or a wrong argument.
    CLI11_PARSE(app, argc, argv);
    return Report(request, PlayAll(request)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "tessarine-campaign: {}\n", error.what());
    return EXIT_FAILURE;
}
