/*
 * Defines five kinds of outside input for the fuzzer, each as four functions: one makes samples,
 * one damages them, one runs the reader alone and one plays the whole game with the result. The
 * play functions put the input where the game will meet it, as a file, a cloud backup or a network
 * answer, and then drive the game with a text script. Readers and players work on the process-wide
 * profile, platform and data folder, so they run one at a time.
 */
#include "FuzzTargets.h"

#include <SDL_image.h>

#include <boost/crc.hpp>
#include <sstream>

#include "Mutator.h"
#include "app/GameHost.h"
#include "core/Constant.h"
#include "data/BuildSettings.h"
#include "data/DataManager.h"
#include "data/save/SaveGameSimpleEncoder.h"
#include "devtools/driver/Driver.h"
#include "engine/core/Files.h"
#include "engine/render/art/Bitmap.h"
#include "platform/CloudFolder.h"
#include "platform/Platform.h"
#include "platform/ServiceAnswers.h"
#include "platform/local/LocalBackend.h"
#include "platform/local/support/LocalFiles.h"
#include "services/scores/WSRootResponse.h"
#include "services/scores/WebserviceHelper.h"

namespace {

using nlohmann::json;
using Inputs = std::vector<std::string>;

// Scripts for the Driver, one command to a line. They are joined by plain concatenation, so each
// must end in a newline.
constexpr const char* kLogIn = "wait 0.5\n tap \"Play as guest\"\n wait-scene Home\n";
constexpr const char* kTourMenus = "go-home\n monkey 40\n";
constexpr const char* kFight = "go-home\n tap PLAY\n wait 2\n autopilot 20\n go-home\n";

// What the Driver writes goes to a stream that is dropped. It takes the round's seed, as the
// game's options do.
void Run(const LaunchOptions& options, const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream unread;
    Driver(unread, options.seed).Run(lines, "play");
}

std::string RichProfile() { return Files::Read(RICH_PROFILE).value(); }

// About a third of the inputs go through DamageBytes and the rest through DamageValue.
std::string DamageJson(Mutator& mutator, const std::string& input) {
    return mutator.OneIn(3) ? mutator.DamageBytes(input) : mutator.DamageValue(input);
}

// --- Saves and backups, which share their text

Inputs Profiles() {
    // Both texts pass through the game's own loader and writer, so the samples have the form that
    // the game writes, even the one that starts with two fields.
    Inputs profiles;
    for (const std::string& text : {RichProfile(), std::string(R"({"mineral": 9000, "diamond": 500})")}) {
        DataManager::SetInstance(DataManager::Load(text));
        Profile().CheckWhenLogin();
        // The results of this call and the next are dropped; they are made for what they do to the
        // profile before it is written out.
        Profile().videoAdData();
        Profile().petData();
        Profile().cachedBestTeam = std::make_shared<WSLeaderboardItem>(Profile().GenerateLeaderboardItem());
        profiles.push_back(DataManager::GenerateDataJsonString());
    }
    return profiles;
}

// Only a JsonError from the first load counts as a refusal. Any other exception leaves the
// function and ends the fuzzing. An input that is taken stays behind as the current profile.
bool ReadProfile(const std::string& input) {
    try {
        DataManager::SetInstance(DataManager::Load(input));
    } catch (const JsonError&) {
        return false;
    }
    // What the game makes of it must load again.
    Profile().CheckWhenLogin();
    // Outside the try on purpose: a JsonError here means that the game wrote something it cannot
    // read, which is a failure and not a refusal.
    DataManager::Load(DataManager::GenerateDataJsonString());
    return true;
}

// Encodes the text with the build's password, so the damage lies in the JSON beneath the encoding
// and not in the encoded bytes.
void WriteSave(const std::string& text) {
    Files::WriteAtomically(Files::DataFolder() / "PlayerInfo.dat",
                           SaveGameSimpleEncoder::EncryptDecrypt(text, BuildSettings::Get().encodePassword));
}

// An unreadable one is in the end reset by the monkey.
void PlayProfile(const LaunchOptions& options, const std::string& opening) {
    // The opening runs first and may be empty. After the menus and a fight, the profile is written
    // and loaded once more, which throws if play has left it unreadable.
    Run(options, opening + kTourMenus + kFight);
    DataManager::Load(DataManager::GenerateDataJsonString());
}

// Both files must be on disk before GameHost is made. The preference stands in for the guest
// login, which this script does not tap.
void PlaySave(LaunchOptions options, const std::string& input) {
    WriteSave(input);
    Files::WriteAtomically(options.dataFolder / "preferences.json", json{{Constant::kLogedIn, 1}}.dump());
    const GameHost game(options);
    PlayProfile(options, "");
}

// Uploads are answered with a default result and their content is dropped. A download gets the
// same backup whatever it asks for.
struct CloudWithBackup : CloudFolder {
    void Upload(const std::string&, const std::string&, const std::string&, std::chrono::seconds,
                Answer answer) override {
        ServiceAnswers::Post(answer, CloudResult{});
    }
    void Download(const std::string&, const std::string&, std::chrono::seconds, Answer answer) override {
        ServiceAnswers::Post(answer, CloudResult{.content = backup});
    }

    std::string backup;
};

// The cloud is replaced once the host exists and before the script opens the social screen, so the
// restore finds the damaged backup.
void PlayBackup(LaunchOptions options, const std::string& input) {
    const GameHost game(options);
    const auto cloud = std::make_shared<CloudWithBackup>();
    cloud->backup = input;
    Platform::Get().cloud = cloud;
    Run(options, "wait 1\n tap /Social\n wait 1\n tap \"Mira Voss\"\n wait 2");
    // The reader's verdict picks the script: for an input it takes, the restore button must be
    // there to tap; for one it refuses, the game must show its error message.
    PlayProfile(options, ReadProfile(input) ? "tap \"Restore Data\"\n" : "expect \"Can't load backed up data\"\n");
}

// --- The score service's replies, and the avatars that they name

// One text serves as the answer to all three requests.
Inputs Replies() {
    // Five rows with falling scores, from 810 at rank 1 to 50 at rank 5. Rank 4 is the player's
    // own, and the same row serves as meOffline below.
    json rows = json::array();
    for (int rank = 1; rank <= 5; ++rank) {
        const WSLeaderboardItem team{.userId = "id",
                                     .fullName = "Rival",
                                     .avatarUrl = "http://pictures.invalid/" + std::to_string(rank),
                                     .bulletLevel = 5,
                                     .leftDroneType = Zorv_IPetInfo::NameOfPet::pet003};
        rows.push_back({{"rank", rank},
                        {"prize", rank},
                        {"score", 1000 - 190 * rank},
                        {"me", rank == 4},
                        {"team", JsonFieldOnlyMapper::ToJson(team)}});
    }
    const json data = {{"serverTime", "2026-03-04T12:00:00"},
                       {"timeZone", 0},
                       {"hasNewVersion", false},
                       {"boards", rows},
                       {"version", 7},
                       {"top3Offline", {rows[0], rows[1], rows[2]}},
                       {"meOffline", rows[3]}};
    return {json{{"s", 200}, {"data", data}}.dump()};
}

// Parses one text both as a leaderboard and as last week's result, since the game gets it for
// either request. A JsonError from any of the steps is a refusal. At least two rows must still
// give a leaderboard item.
bool ReadReply(const std::string& input) {
    try {
        const WSRootResponse envelope = WSRootResponse::Read(input);
        const auto board = envelope.Parse<WSLeaderBoardResponse>();
        const auto week = envelope.Parse<WSLastWeekResultResponse>();
        const auto readable = std::ranges::count_if(board.boards, [](auto& row) { return !!row.ToLeaderboardItem(); });
        // One that has lost its content would lead the search nowhere.
        return envelope.IsSuccess() && readable > 1 && week.top3Offline && week.meOffline;
    } catch (const JsonError&) {
        return false;
    }
}

// Answers without a network. Addresses that start with the score service's get the reply and all
// others the picture; the status stays 200, so the damage reaches the code that reads the body.
struct CannedNetwork : HttpClient {
    bool IsNetworkReachable() const override { return true; }
    void Transfer(const HttpMessage& message, Answer answer) override {
        const bool wantsScores = message.url.starts_with(kLocalScoreService);
        ServiceAnswers::Post(answer, HttpResponse{.status = 200, .body = wantsScores ? reply : picture});
    }

    std::string reply, picture;
};

// The profile goes into the options before the host is made, and the network is replaced before
// the script logs in.
void PlayOnline(LaunchOptions options, const std::string& reply, const std::string& picture, const char* script) {
    options.profile = RichProfile();
    const GameHost game(options);
    const auto network = std::make_shared<CannedNetwork>();
    network->reply = reply;
    network->picture = picture;
    Platform::Get().http = network;
    // The helper outlives a round, so a picture cached in an earlier one could otherwise be shown
    // in place of this round's.
    WebserviceHelper::Instance().ClearImageCache();
    Run(options, std::string(kLogIn) + script);
}

// The picture is empty, so avatars fail to decode here. The joined script is a temporary that
// lives until PlayOnline returns.
void PlayReply(LaunchOptions options, const std::string& input) {
    PlayOnline(options, input, "", (std::string("monkey 15\n") + kFight).c_str());
}

// Gives four samples, a PNG and a JPEG for each of two shapes: a small square and a strip two
// pixels high.
Inputs Pictures() {
    Inputs pictures;
    for (const auto& [width, height] : {std::pair{24, 24}, {300, 2}}) {
        Bitmap picture(width, height);
        // Makes uneven pixels, so the compressed data is not one long run. At i = 200 the value is
        // 412, of which the low eight bits, 156, are kept.
        for (std::size_t i = 0; i < picture.bytes.size(); ++i) picture.bytes[i] = i * i / 97;
        pictures.push_back(picture.EncodePng(true));

        // The raw pixel size plus 4096 bytes leaves room for the JPEG's headers: 6400 bytes for
        // the square at four bytes a pixel.
        std::string jpeg(picture.bytes.size() + 4096, '\0');
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.bytes.data(), width, height, 32,
                                                                  width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
        SDL_RWops* stream = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
        IMG_SaveJPG_RW(surface, stream, 0, 80);
        // The stream's position is the length of the file written, so it must be asked for before
        // the stream is closed. The unused rest of the buffer is cut off.
        pictures.push_back(jpeg.substr(0, SDL_RWtell(stream)));
        SDL_RWclose(stream);
        SDL_FreeSurface(surface);
    }
    return pictures;
}

// Mostly with a PNG's checksums put right, as an attacker would, so that the damage gets past them.
std::string DamagePicture(Mutator& mutator, const std::string& input) {
    std::string file = mutator.DamageBytes(input);
    // JPEGs and files with a damaged signature go out as they are, and so does about one PNG in
    // ten, to exercise the checksum test too.
    if (!file.starts_with("\x89PNG") || mutator.OneIn(10)) return file;
    constexpr std::size_t kSignature = 8, kWord = 4;
    // A PNG chunk is a length, a type, the data and a checksum, so it takes 12 bytes more than its
    // data. A header chunk of 13 bytes at offset 8 puts the next one at 33.
    for (std::size_t chunk = kSignature, length = 0; chunk + 3 * kWord <= file.size(); chunk += length + 3 * kWord) {
        length = 0;
        for (std::size_t i = 0; i < kWord; ++i) length = length << 8 | static_cast<std::uint8_t>(file[chunk + i]);
        // The length itself may be damaged. One that runs past the end of the file stops the walk,
        // and the chunks from there on keep their checksums.
        if (chunk + length + 3 * kWord > file.size()) break;
        boost::crc_32_type crc;
        // The checksum covers the type and the data but not the length. It is stored with its
        // highest byte first.
        crc.process_bytes(&file[chunk + kWord], kWord + length);
        for (std::size_t i = 0; i < kWord; ++i)
            file[chunk + 2 * kWord + length + i] = static_cast<char>(crc.checksum() >> (24 - 8 * i));
    }
    return file;
}

bool ReadPicture(const std::string& input) { return Bitmap::Decode(input).has_value(); }

// The reply is an undamaged sample whose rows name avatars, so the picture is the one thing
// damaged.
void PlayPicture(LaunchOptions options, const std::string& input) {
    PlayOnline(options, Replies().front(), input, "go-home\n shot /dev/null\n");
}

// --- Remote values

Inputs RemoteFiles() {
    return {R"({"max_energy": 6, "show_body_explosion": true, "gold_move": true, "gold_drop_multiplier": 1.0,
        "gameplay_type": 0, "can_die_by_crate": 1, "have_fire_on_obstacle": 1, "attack_power_multiplier": 1.0,
        "attack_speed_multiplier": 1.0, "bullet_speed_multiplier": 1.0, "diamond_drop_rate": 0.1,
        "diamond_max_per_session": 3, "monster_scale": 2.0, "gameplay_rect_position_y": 10.0,
        "gameplay_rect_size_y": 60.0})"};
}

// The sample has 15 values and at least 11 must remain, so an input may lose four and still be
// taken. This keeps the damage from wearing the file down to nothing.
bool ReadRemoteFile(const std::string& input) {
    LocalFiles::WriteText(LocalBackend::kFile, input);
    return LocalFiles::ReadJson(LocalBackend::kFile).size() > 10;
}

void PlayRemoteFile(LaunchOptions options, const std::string& input) {
    LocalFiles::WriteText(LocalBackend::kFile, input);
    json profile = json::parse(RichProfile());
    profile["needLoadGamePlayTypeFromRemoteConfig"] = true;
    // Rounds go through leagues 0 to 9 in turn: round 23 plays in league 3. Unchanged, the profile
    // would put all rounds in the same league.
    profile["currentLeague"] = options.seed % 10;
    options.profile = profile.dump();
    const GameHost game(options);
    Run(options, std::string(kLogIn) + kFight);
}

}  // namespace

// Keyed by the word given on the command line. The map is built once and lives until the program
// ends, so references into it stay valid.
const std::map<std::string, FuzzTarget>& FuzzTarget::All() {
    static const std::map<std::string, FuzzTarget> targets{
        {"save", {Profiles, DamageJson, ReadProfile, PlaySave}},
        {"backup", {Profiles, DamageJson, ReadProfile, PlayBackup}},
        {"reply", {Replies, DamageJson, ReadReply, PlayReply}},
        {"avatar", {Pictures, DamagePicture, ReadPicture, PlayPicture}},
        {"remote", {RemoteFiles, DamageJson, ReadRemoteFile, PlayRemoteFile}},
    };
    return targets;
}
