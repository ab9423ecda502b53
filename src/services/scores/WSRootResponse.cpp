/*
 * Splits an answer into status, error and data, and leaves the data as JSON until Parse is given a
 * type.
 */
#include "services/scores/WSRootResponse.h"

namespace {

constexpr int kSuccess = 200;

// A number, or its text.
int ReadInteger(const nlohmann::json& value) {
    // Both 200 and "200" are read as 200.
    return JsonFieldOnlyMapper::FromValue<int>(value.is_string() ? JsonText::Parse(value.get<std::string>()) : value);
}

}  // namespace

WSRootResponse WSRootResponse::Read(std::string_view text) {
    nlohmann::json reply = JsonText::Parse(text);
    // Checked first because the lookups by key below need an object; on an array, for instance,
    // they would throw the JSON library's own exception instead of JsonError.
    if (!reply.is_object()) throw JsonError("expected an object");

    // `status` holds the outcome of the comparison, 1 or 0, and not the number sent; IsSuccess
    // relies on this. {"s": "200", "code": 7} gives status 1 and an error with code 7, so the two
    // are independent.
    WSRootResponse envelope{.status = ReadInteger(reply["s"]) == kSuccess};
    // Looking up a missing key adds it as null, so an absent "code" or "data" is treated like a
    // null one. For "data" the default empty object then stays.
    if (!reply["code"].is_null()) envelope.error = WSError{ReadInteger(reply["code"])};
    if (!reply["data"].is_null()) envelope.data = std::move(reply["data"]);
    return envelope;
}
