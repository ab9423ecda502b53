/*
 * Keeps the preferences in a map in memory and saves it as one JSON file. Each getter, setter and
 * delete goes through Store, which reads the file when nothing is loaded yet and hands out the
 * same map afterwards. Changes stay in that map until Flush writes the whole of it; Reload, or a
 * change of the data folder, discards them instead.
 */
#include "engine/storage/Preferences.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

using Values = std::map<std::string, nlohmann::json, std::less<>>;

constexpr char kFileName[] = "preferences.json";

std::optional<Values> loaded;
// The folder that the loaded values came from. When Files::DataFolder() no longer equals it, Store
// reads again, so values from one folder are not written into another.
std::filesystem::path loadedFolder;

Values ReadFile() {
    Values values;
    const std::optional<std::string> text = Files::Read(Files::DataFolder() / kFileName);
    if (!text) return values;
    // With exceptions switched off, a syntax error gives a discarded value, which is no object and
    // so takes the same path as a file holding, say, a list. A missing file returned earlier,
    // without a warning.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        Log::Warning("{} is damaged; using the default preferences", kFileName);
        return values;
    }
    for (const auto& [key, value] : document.items()) {
        values[key] = value;
    }
    return values;
}

Values& Store() {
    if (!loaded || loadedFolder != Files::DataFolder()) {
        loaded = ReadFile();
        loadedFolder = Files::DataFolder();
    }
    return *loaded;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const auto found = Store().find(key);
    // A value of another type counts as absent: a stored 1.5 or "3" gives the default.
    return found != Store().end() && found->second.is_number_integer() ? found->second.get<int>() : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) { Store()[std::string(key)] = value; }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto found = Store().find(key);
    const bool isText = found != Store().end() && found->second.is_string();
    return isText ? found->second.get<std::string>() : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) { Store()[std::string(key)] = value; }

bool Preferences::HasKey(std::string_view key) { return Store().contains(key); }

// The map's transparent comparison lets find and contains take a string_view, but erase gets a
// real string here, as operator[] does in the setters.
void Preferences::DeleteKey(std::string_view key) { Store().erase(std::string(key)); }

void Preferences::DeleteAll() { Store().clear(); }

bool Preferences::Flush() {
    try {
        Files::WriteAtomically(Files::DataFolder() / kFileName, nlohmann::json(Store()).dump(2) + "\n");
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Cannot save the preferences: {}", error.what());
        return false;
    }
}

// Only drops the map; the file is read by the next call that reaches Store.
void Preferences::Reload() { loaded.reset(); }
