/*
 * Reads and writes small files by name in one folder, turning missing or malformed input into
 * empty values and failed writes into false. The JSON functions build on the text ones.
 */
#include "platform/local/support/LocalFiles.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

std::filesystem::path LocalFiles::Path(std::string_view name) { return Files::DataFolder() / "services" / name; }

std::string LocalFiles::ReadText(std::string_view name) {
    constexpr const char* kBlanks = " \t\r\n";
    std::string text = Files::Read(Path(name)).value_or("");
    // For text that is all blanks the search gives npos, and npos + 1 is 0, so everything goes.
    text.erase(text.find_last_not_of(kBlanks) + 1);
    text.erase(0, text.find_first_not_of(kBlanks));
    return text;
}

nlohmann::json LocalFiles::ReadJson(std::string_view name) {
    // With exceptions off, bad JSON gives a discarded value, which is not an object either.
    nlohmann::json value = nlohmann::json::parse(ReadText(name), nullptr, false);
    if (!value.is_object()) return nlohmann::json::object();
    return value;  // Never copied: that recurses, as deep as the file nests.
}

bool LocalFiles::WriteText(std::string_view name, std::string_view text) {
    try {
        Files::WriteAtomically(Path(name), text);
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("Cannot write {}: {}", Path(name).string(), error.what());
        return false;
    }
}

bool LocalFiles::WriteJson(std::string_view name, const nlohmann::json& value) {
    // Without the replace handler, text that is not valid UTF-8 would make dump throw, outside the
    // catch in WriteText.
    return WriteText(name, value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalFiles::Remove(std::string_view name) {
    std::error_code ignored;
    std::filesystem::remove(Path(name), ignored);
}
