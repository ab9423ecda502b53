/*
 * Starts the remote backend, fetches the operator's values once it is available, and answers
 * lookups from them or from the built-in defaults. Control runs through callbacks from OnStart to
 * OnDependenciesChecked, InitializeFirebase, FetchData and FetchComplete. The fetched values and
 * the flags are static, so lookups need no instance, and the registered instance resets them when
 * it is destroyed.
 */
#include "core/analytics/FirebaseInit.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/core/ParseNumber.h"
#include "engine/scene/Registration.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(FirebaseInit);

namespace {

using Keys = FirebaseRemoteConfigKey;

constexpr std::chrono::hours kCacheExpiry{3};
// After this many seconds didFetchRemoteConfig turns true even without an answer. A later answer
// is still taken in.
constexpr float kFetchPatienceSeconds = 7;

const RemoteValues defaultValues{
    {Keys::kMaxEnergy, "6"},
    {Keys::kShowBodyExplosion, "False"},
    {Keys::kGoldMove, "true"},
    {Keys::kGoldDropMultiplier, "1"},
    {Keys::kGamePlayType, "0"},
    {Keys::kDieByCrateBox, "1"},
    {Keys::kHaveFireOnObstacle, "1"},
    {Keys::kAttackPowerMultiplider, "1"},
    {Keys::kAttackSpeedMultiplider, "1"},
    {Keys::kBulletSpeedMultiplider, "1"},
    {Keys::kDiamondDropRate, "0.1"},
    {Keys::kDiamondMaxPerSession, "3"},
    {Keys::kMonsterScale, "2"},
    {Keys::kGamePlayRectPositionY, "10"},
    {Keys::kGamePlayRectSizeY, "60"},
};

// Beyond these a slip of the operator's would make a battle unplayable, or spawn things without end.
struct SaneRange {
    const char* key;
    float lowest, highest;
};
constexpr SaneRange kSaneRanges[] = {
    {Keys::kMaxEnergy, 1, 1000},
    {Keys::kGoldDropMultiplier, 0, 20},
    {Keys::kAttackPowerMultiplider, 0, 1000},
    {Keys::kAttackSpeedMultiplider, 0.05f, 10},
    {Keys::kBulletSpeedMultiplider, 0.05f, 10},
    {Keys::kMonsterScale, 0.1f, 10},
    {Keys::kGamePlayRectPositionY, -20, 40},
    {Keys::kGamePlayRectSizeY, 20, 200},
};

// Empty until a fetch succeeds. A key missing here is looked up in defaultValues.
RemoteValues fetchedValues;

const std::string& DefaultOf(std::string_view key) {
    const auto entry = defaultValues.find(key);
    if (entry == defaultValues.end()) throw std::invalid_argument(fmt::format("there is no remote value '{}'", key));
    return entry->second;
}

// Accepts just the two words, in any case. "1" gives nothing, so a key whose default is "1" has to
// be read as a number.
std::optional<bool> ParseBool(std::string_view text) {
    const auto spells = [text](std::string_view word) {
        return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    if (spells("true")) return true;
    if (spells("false")) return false;
    return std::nullopt;
}

template <class Parser>
auto ValueOrDefault(std::string_view key, Parser parse) {
    // Text that does not parse falls back to the default, which must itself parse as the requested
    // type, or value() throws. GetBool on can_die_by_crate would throw for a fetched "1", as its
    // default is "1" too.
    const auto value = parse(FirebaseInit::GetValueRemoteConfig(key));
    return value ? *value : parse(DefaultOf(key)).value();
}

void DropInsaneValues(RemoteValues& values) {
    for (const auto& [key, lowest, highest] : kSaneRanges) {
        const auto entry = values.find(key);
        const auto number = entry == values.end() ? std::nullopt : ParseNumber<float>(entry->second);
        // Both bounds are allowed, so a gold_drop_multiplier of "20" stays, while "50" is erased
        // and reads as the default 1. A missing key is skipped here, before the erase could meet
        // the end iterator. Text that is no number also stays, since the typed getters already
        // fall back on it.
        if (!number || (*number >= lowest && *number <= highest)) continue;
        Log::Warning("The remote value {} is ignored: it is not within {} and {}", key, lowest, highest);
        values.erase(entry);
    }
}

// A profile takes its type once, so that a player is not moved from one variant of the game to another.
void ApplyGamePlayType(DataManager& profile) {
    // With no fetched entry this reads the default "0", which settles the type as well. Text that
    // does not parse leaves the flag set, so a later fetch can still decide.
    const std::optional<int> type = ParseNumber<int>(FirebaseInit::GetValueRemoteConfig(Keys::kGamePlayType));
    if (!profile.needLoadGamePlayTypeFromRemoteConfig || !type) return;
    profile.gamePlayType = static_cast<GamePlayType>(*type);
    profile.needLoadGamePlayTypeFromRemoteConfig = false;
}

}  // namespace

const std::string& FirebaseInit::GetValueRemoteConfig(std::string_view key) {
    const auto fetched = fetchedValues.find(key);
    return fetched != fetchedValues.end() ? fetched->second : DefaultOf(key);
}

int FirebaseInit::GetInt(std::string_view key) { return ValueOrDefault(key, ParseNumber<int>); }

float FirebaseInit::GetFloat(std::string_view key) { return ValueOrDefault(key, ParseNumber<float>); }

bool FirebaseInit::GetBool(std::string_view key) { return ValueOrDefault(key, ParseBool); }

void FirebaseInit::OnWake() { RegisterPersistentInstance(); }

void FirebaseInit::OnStart() {
    if (isFirebaseInitialized) return;
    try {
        Platform::Get().backend->Start({this, &Self::OnDependenciesChecked});
    } catch (const std::exception& error) {
        // A failed start leaves isFirebaseInitialized false, and lookups go on with the defaults.
        Log::Error("Check firebase dependencies:{}", error.what());
    }
}

void FirebaseInit::OnDestroy() {
    // A duplicate that RegisterPersistentInstance destroys also comes through here, and must not
    // wipe the values of the instance that stays.
    if (Instance() && Instance() != this) return;
    isFirebaseInitialized = didFetchRemoteConfig = false;
    haveFireOnObstacle = true;
    fetchedValues.clear();
}

void FirebaseInit::OnDependenciesChecked(RemoteBackend::Status status) {
    dependencyStatus = status;
    if (status == RemoteBackend::Status::Available) {
        InitializeFirebase();
    } else {
        Log::Error("Could not resolve all Firebase dependencies: UnavailableOther");
    }
}

void FirebaseInit::InitializeFirebase() {
    CallAfter(kFetchPatienceSeconds, {this, [] { didFetchRemoteConfig = true; }});
    FetchData();
    Platform::Get().backend->messageReceived.Add(
        {this, [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); }});
    // Tells that the backend is running, not that values have arrived. For that, see
    // didFetchRemoteConfig.
    isFirebaseInitialized = true;
}

void FirebaseInit::FetchData() { Platform::Get().backend->Fetch(kCacheExpiry, {this, &Self::FetchComplete}); }

void FirebaseInit::FetchComplete(bool succeeded, const RemoteValues& values) {
    // Set on failure too: it means that waiting is over, not that the values are the operator's.
    didFetchRemoteConfig = true;
    if (!succeeded) return;
    // Replaces the whole set, so a key absent from this answer returns to its default. The range
    // check has to come before the reads below, or an energy limit of 0 would reach the game.
    fetchedValues = values;
    DropInsaneValues(fetchedValues);
    if (DataManager* profile = DataManager::Instance()) ApplyGamePlayType(*profile);
    GameInfo().energyInfo.maxEnergy = GetInt(Keys::kMaxEnergy);
    haveFireOnObstacle = GetInt(Keys::kHaveFireOnObstacle) == 1;
}
