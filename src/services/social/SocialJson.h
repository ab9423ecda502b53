// Forgiving reads of the social network's answers: what is missing, or of another shape, reads as empty.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "data/save/JsonText.h"

struct SocialJson {
    // Null for a text that is not JSON.
    static nlohmann::json Parse(std::string_view text) {
        try {
            return JsonText::Parse(text);
        } catch (const JsonError&) {
            return nullptr;
        }
    }

    // By a JSON pointer such as "/from/name". A number or a flag is given as its text.
    static std::string TextAt(const nlohmann::json& answer, const char* path) {
        const nlohmann::json::json_pointer pointer(path);
        if (!answer.contains(pointer)) return "";
        const nlohmann::json& value = answer.at(pointer);
        if (value.is_string()) return value.get<std::string>();
        return value.is_number() || value.is_boolean() ? value.dump() : "";
    }

    // The entries of the answer's "data".
    static nlohmann::json DataList(std::string_view text) {
        const nlohmann::json answer = Parse(text);
        return answer.contains("data") && answer["data"].is_array() ? answer["data"] : nlohmann::json::array();
    }
};
