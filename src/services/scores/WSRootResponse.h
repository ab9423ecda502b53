// The envelope of every answer of the score service: {"s": 200, "code": 7, "data": {...}}. For WebserviceHelper.
#pragma once

#include "data/save/JsonFieldOnlyMapper.h"
#include "services/scores/WSResponses.h"

struct WSRootResponse {
    // Throws JsonError for a text that is no envelope.
    static WSRootResponse Read(std::string_view text);

    bool IsSuccess() const { return status == 1; }

    // Throws JsonError when the data does not fit.
    template <class Result>
    Result Parse() const {
        return JsonFieldOnlyMapper::FromValue<Result>(data);
    }

    int status = 0;
    std::optional<WSError> error{};
    nlohmann::json data = nlohmann::json::object();
};
