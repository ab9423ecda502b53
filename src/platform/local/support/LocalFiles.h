// The stand-ins' own files, under "services" in the data folder.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

struct LocalFiles {
    static std::filesystem::path Path(std::string_view name);

    // Without the white space around it; empty when the file is missing or refused (Files::ReadFile).
    static std::string ReadText(std::string_view name);
    // An empty object when the file is missing, refused or holds no JSON object.
    static nlohmann::json ReadJson(std::string_view name);

    // These replace the file in one step, unless it was refused on reading. A failure is logged and gives false.
    static bool WriteText(std::string_view name, std::string_view text);
    static bool WriteJson(std::string_view name, const nlohmann::json& value);
    static void Remove(std::string_view name);
};
