/*
 * Builds the table of sequences that the kills are tried on. Each prepares a folder through a real
 * PlayedGame, plays on with driver script, and calls arm where kill points start to count. A
 * resume then plays the next start, and an outcome puts what the files hold into one line of text.
 * The outcomes ignore their folder argument and read through the game's global stores, so those
 * must already be using the folder in question.
 */
#include "Sequences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/GameHost.h"
#include "app/ScoreRulesOfGame.h"
#include "core/Constant.h"
#include "core/application/ApplicationManager.h"
#include "data/DataManager.h"
#include "data/records/WSLeaderboardItem.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "devtools/driver/Driver.h"
#include "engine/storage/Preferences.h"
#include "platform/local/LocalStore.h"
#include "platform/local/scores/ScoreBook.h"
#include "platform/local/support/LocalFiles.h"
#include "services/scores/PendingScore.h"

namespace {

using Folder = std::filesystem::path;

// The same day as the reward date in kSettledPlayer. Going from kLastSunday to this Wednesday
// passes the Monday on which the week closes.
constexpr const char* kToday = "2026-03-04T12:00:00";
constexpr const char* kLastSunday = "2026-03-01T12:00:00";  // The top league's week closes on the Monday after.
// Past the tutorials, and with today's reward taken, so that nothing comes between the player and the screens.
constexpr const char* kSettledPlayer = R"({"lastReceivedDailyRewardDate": "03/04/2026 09:00:00")";
// kSettledPlayer leaves its JSON object open, so that members can be added before the closing
// brace.
const std::string kAtHome = std::string(kSettledPlayer) + "}";
const std::string kInTopLeague = std::string(kSettledPlayer) + R"(,"currentLeague":9})";

constexpr const char* kBuyAPack =
    "tap /Wallet/Diamonds\nwait 1\ntap /DiamondShop/Pack1/Buy\nwait-for \"Buy for\"\nwait 0.5\ntap \"Buy for\"\nwait 2";
constexpr const char* kSignIn = "tap \"Game service sign-in\"\nwait 1";
constexpr const char* kChooseAccount = "tap \"NovaFox\"\nwait 1";

// The game on a data folder, played with lines of driver script. Its end quits as a player would.
class PlayedGame {
public:
    // Only the prepare steps give a profile; later starts leave it empty, to play on from the save
    // in the folder. The driver's seed is fixed at 1, so that runs differ by where they are killed
    // and not by the seed.
    PlayedGame(const Folder& folder, const std::string& scene, const char* now, const std::string& profile = "")
        : game(LaunchOptions{.dataFolder = folder,
                             .scene = scene,
                             .size = {540, 960},
                             .now = Calendar::Parse(now),
                             .profile = profile}),
          driver(output, 1) {}

    // Can be called again and again: each call runs more lines on the same driver and the same
    // running game.
    void Play(const std::string& lines) {
        std::istringstream script(lines);
        driver.Run(script, "sequence");
    }

    bool Shows(const std::string& text) {
        // The stream still holds what earlier lines printed, which could match a text that has
        // since left the screen.
        output.str("");
        Play("texts");
        return output.str().find(text) != std::string::npos;
    }

private:
    GameHost game;
    // Must stay declared before the driver, whose constructor is handed it.
    std::ostringstream output;
    Driver driver;
};

// What the save holds now, read as the next start reads it.
DataManager& SavedProfile() {
    // Without dropping the instance first, changes that were made only in memory could pass for
    // saved ones.
    DataManager::SetInstance(nullptr);
    DataManager::Load();
    return Profile();
}

std::string StoredLoginType() {
    // Read again from storage, so that a login type set in memory but never stored does not count.
    Preferences::Reload();
    return std::to_string(Preferences::GetInt(Constant::kLoginType));
}

const ScoreRules& Rules() {
    static const ScoreRules rules = ScoreRulesOfGame();
    return rules;
}

// Lists this device's own scores on a league's board, each after a space: one row gives " 1234",
// two rows give " 1234 1234", so a line-up entered twice shows in the outcome.
std::string ScoresOnBoard(int league) {
    const std::string device = LocalFiles::ReadText("device-id");
    std::string scores;
    for (const BoardRow& row : ScoreBook(Rules()).Board(league)) {
        if (row.entry.player.ends_with(device)) scores += ' ' + std::to_string(row.entry.score);
    }
    return scores;
}

// A line-up with this score, waiting for the score service.
void MakePending(int score) {
    // Set first, because the item is then generated from the profile.
    Profile().highScore = score;
    Profile().cachedBestTeam = std::make_shared<WSLeaderboardItem>(Profile().GenerateLeaderboardItem());
}

void SignInAndRestore(PlayedGame& game) {
    game.Play(kSignIn);
    // Taps the account only if its name is on the screen, so this works whether or not sign-in
    // asks for one.
    if (game.Shows("NovaFox")) game.Play(kChooseAccount);
    game.Play("wait-for \"Restore Data\"\nwait 0.5\ntap \"Restore Data\"\nwait-scene Home\nwait 1");
}

// For sequences in which a kill at whatever point must still end with the grant after the next
// start.
bool Never(const std::vector<std::string>&) { return false; }

}  // namespace

const std::vector<Sequence>& Sequences() {
    static const std::vector<Sequence> sequences = {
        {"purchase", [](const Folder& folder) { PlayedGame(folder, "Home", kToday, kAtHome).Play("wait 2"); },
         [](const Folder& folder, const std::function<void()>& arm) {
             PlayedGame game(folder, "Home", kToday);
             game.Play("wait 1");
             // Armed only once the game is up, so that the writes of its start are not counted as
             // kill points of the purchase.
             arm();
             game.Play(kBuyAPack);
         },
         [](const Folder& folder) { PlayedGame(folder, "Home", kToday).Play("wait 2"); },
         [](const Folder&) {
             const DataManager& profile = SavedProfile();
             // Puts both sides of the purchase in one line: diamonds without a remembered
             // transaction, or a purchase still pending at the store, make it differ from the
             // right end.
             return fmt::format("diamonds {}, paying {}, transactions remembered {}, pending at the store {}",
                                profile.diamond, profile.isPayingUser, profile.grantedTransactionIds.size(),
                                LocalFiles::ReadJson(LocalStore::kFile)["pending"].size());
         },
         // The stand-in has taken the money once it has written the purchase down.
         [](const std::vector<std::string>& renamed) { return std::ranges::count(renamed, LocalStore::kFile) == 0; }},

        {"cloud restore",
         [](const Folder& folder) {
             PlayedGame game(folder, "", kToday);
             game.Play(std::string("wait 1\n") + kSignIn + "\nwait-for \"NovaFox\"\n" + kChooseAccount +
                       "\nwait-scene Home");
             // The cloud gets 500 and the local profile 7 afterwards, so the gold in the outcome
             // tells a finished restore from an untouched save.
             Profile().mineral = 500;
             ApplicationManager::instance()->StartRoutine(ApplicationManager::UploadToFirebaseStorage({}));
             // The upload runs as a routine while the driver plays. It has to succeed before the
             // gold changes, or the cloud copy might hold the 7.
             game.Play("wait-for \"Success!\"");
             Profile().mineral = 7;
             // Signed out again, so that the sequence has to go through sign-in.
             ApplicationManager::ClearLoginInfo();
         },
         [](const Folder& folder, const std::function<void()>& arm) {
             PlayedGame game(folder, "", kToday);
             game.Play("wait 1");
             arm();
             SignInAndRestore(game);
         },
         [](const Folder& folder) {
             PlayedGame game(folder, "", kToday);
             game.Play("wait 1");
             // A start that offers "Tap to play" is only tapped through, with no second restore:
             // whatever the kill left must then lead to the right end by itself. Otherwise the
             // player signs in and restores again.
             if (game.Shows("Tap to play")) return game.Play("tap \"Tap to play\"\nwait-scene Home\nwait 1");
             SignInAndRestore(game);
         },
         [](const Folder&) { return fmt::format("gold {}, login type {}", SavedProfile().mineral, StoredLoginType()); },
         Never},

        {"pending line-up",
         [](const Folder& folder) {
             PlayedGame game(folder, "Home", kToday, kAtHome);
             game.Play("wait 2");
             // Nothing sends it here, as the home screen has already opened; it goes into the save
             // when the game quits at the end of this block.
             MakePending(1234);
         },
         // The home screen sends what is pending as it opens.
         [](const Folder& folder, const std::function<void()>& arm) {
             arm();
             PlayedGame(folder, "Home", kToday).Play("wait 3");
         },
         [](const Folder& folder) { PlayedGame(folder, "Home", kToday).Play("wait 3"); },
         [](const Folder&) {
             // The right end reads "pending false, on the board: 1234". A lost line-up would show
             // no score after the colon.
             return fmt::format("pending {}, on the board:{}", SavedProfile().cachedBestTeam != nullptr,
                                ScoresOnBoard(0));
         },
         Never},

        {"week's prize",
         [](const Folder& folder) {
             PlayedGame game(folder, "Home", kLastSunday, kInTopLeague);
             game.Play("wait 2");
             MakePending(99'999);
             // Sent by hand, since the home screen opened before there was anything pending. The
             // wait after it lets the score reach the board while it is still Sunday.
             SubmitPendingScore();
             game.Play("wait 2");
         },
         // The service closes the week as it is first asked, and the home screen then offers the prize.
         [](const Folder& folder, const std::function<void()>& arm) {
             arm();
             PlayedGame game(folder, "Home", kToday);
             game.Play("wait-for \"Claim\" 5\nwait 0.5\ntap \"Claim\"\nwait 2");
         },
         [](const Folder& folder) {
             PlayedGame game(folder, "Home", kToday);
             game.Play("wait 3");
             // The kill may have come after the prize was taken, and then there is nothing to
             // claim.
             if (game.Shows("Claim")) game.Play("tap \"Claim\"\nwait 2");
         },
         [](const Folder&) {
             DataManager& profile = SavedProfile();
             // The counters stand beside the diamonds and gold, so that a prize counted but not
             // paid, or paid twice, changes the text.
             return fmt::format("result {}, top ten {}, top three {}, diamonds {}, gold {}",
                                profile.leaderboardRewardVersion, profile.gameStatisticData().totalTimeTop10League,
                                profile.gameStatisticData().countTimeTop3League, profile.diamond, profile.mineral);
         },
         Never},
    };
    return sequences;
}
