/*
 * Serves score requests in-process, from target and form to status and JSON. Route picks a handler
 * by path and by whether there is a form; the handlers check the fields and use a ScoreBook made
 * for the request. Any check may throw Refused, which Serve alone turns into an error reply, so
 * the helpers return only good values.
 */
#include "platform/local/scores/LocalScoreService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Calendar.h"
#include "engine/core/ParseNumber.h"
#include "platform/http/WebText.h"
#include "platform/local/scores/ScoreBook.h"
#include "platform/local/support/ServiceFault.h"

namespace {

using nlohmann::json;
using enum LocalScoreService::Refusal;

constexpr int kSuccess = 200;
constexpr int kBadRequest = 400;
constexpr int kServerError = 500;

ServiceFault fault{"scores", {"offline", "garbage", "new-version"}};

struct Refused {
    LocalScoreService::Refusal code;
};

std::optional<int> Number(const HttpFields& fields, std::string_view name) {
    return ParseNumber<int>(WebText::Field(fields, name));
}

// The social id is preferred to the device id. The prefix keeps the two kinds apart: 42 becomes
// "social:42" or "device:42", which are different players.
std::string Caller(const HttpFields& fields) {
    for (const std::string kind : {"social", "device"}) {
        if (const std::string id = WebText::Field(fields, kind); !id.empty()) return kind + ':' + WebText::Escape(id);
    }
    throw Refused{kNoPlayer};
}

int LeagueOf(const ScoreRules& rules, const HttpFields& fields) {
    // A missing or unreadable league becomes -1 and is refused like one out of range.
    const int league = Number(fields, "league").value_or(-1);
    if (league < 0 || league > rules.TopLeague()) throw Refused{kBadLeague};
    return league;
}

// The player's id is not sent; a row only tells whether it is the caller's own.
json Row(const BoardRow& row, const std::string& caller) {
    return {{"rank", row.rank},
            {"prize", row.prize},
            {"score", row.entry.score},
            {"me", row.entry.player == caller},
            {"team", row.entry.team}};
}

json Rows(const std::vector<BoardRow>& rows, const std::string& caller) {
    json list = json::array();
    for (const BoardRow& row : rows) list.push_back(Row(row, caller));
    return list;
}

json ServeBoard(const ScoreRules& rules, const HttpFields& query) {
    return {{"boards", Rows(ScoreBook(rules).Board(LeagueOf(rules, query)), Caller(query))}};
}

// Even an empty "top3Offline" is a result to the client, so without news the key is left out.
json ServeReward(const ScoreRules& rules, const HttpFields& query) {
    const std::string caller = Caller(query);
    const int known = Number(query, "version").value_or(0);
    const std::optional<WeekResult> result = ScoreBook(rules).LastResultOf(caller);
    // The client sends the version it has. With 3 known, a result of version 3 brings back only
    // the number, while version 4 brings the rows as well. A missing version counts as 0.
    if (!result || result->version <= known) return {{"version", known}};
    return {{"version", result->version},
            {"top3Offline", Rows(result->top3, caller)},
            {"meOffline", Row(result->own, caller)}};
}

// All checks come before Enter, so a refused game leaves the book as it was.
json ServeGame(const ScoreRules& rules, const HttpFields& form) {
    const int league = LeagueOf(rules, form);
    const ScoreEntry entry{Caller(form), Number(form, "score").value_or(-1), WebText::Field(form, "team")};
    if (entry.score < 0) throw Refused{kBadScore};
    // The checksum is the MD5 of the salt followed directly by the score in decimal: with salt "x"
    // and score 120, of "x120". It covers the parsed number, not the field's text.
    if (WebText::Field(form, "checksum") != WebText::Md5(rules.salt + std::to_string(entry.score)))
        throw Refused{kBadChecksum};
    // The brace is tested as well because accept also takes arrays, numbers and strings, and the
    // team must be an object.
    if (!entry.team.starts_with('{') || !json::accept(entry.team)) throw Refused{kBadTeam};
    if (!ScoreBook(rules).Enter(league, entry)) throw Refused{kInternalError};
    return json::object();
}

json Route(const ScoreRules& rules, std::string_view target, const std::optional<HttpFields>& form) {
    if (fault.Is()) throw Refused{kInternalError};
    const std::string_view path = target.substr(0, target.find('?'));
    // For "/board?league=2" the fields start at index 7. Without a question mark that start would
    // lie past the end, where substr throws, so it is limited to the size and gives no fields.
    const HttpFields query = WebText::DecodeFields(target.substr(std::min(path.size() + 1, target.size())));
    if (path == "/board" && !form) return ServeBoard(rules, query);
    if (path == "/reward" && !form) return ServeReward(rules, query);
    if (path == "/game" && form) return ServeGame(rules, *form);
    throw Refused{kUnknownRequest};
}

}  // namespace

HttpResponse LocalScoreService::Serve(std::string_view target, const std::optional<HttpFields>& form) const {
    if (fault.Is("offline")) return {.failure = "The score service does not answer"};
    // A success status with a body that isn't JSON, so the client's parsing is put to the test,
    // not its status check.
    if (fault.Is("garbage")) return {.status = kSuccess, .body = "<html><body>Down for maintenance</body></html>"};
    try {
        json data = Route(rules, target, form);
        // These go into every successful reply, which is why each handler must return an object,
        // even an empty one. The time is UTC, matching the zone of 0.
        data["serverTime"] = Calendar::Format(Calendar::UtcNow());
        data["timeZone"] = 0;
        data["hasNewVersion"] = fault.Is("new-version");
        return {.status = kSuccess, .body = json{{"s", kSuccess}, {"data", data}}.dump()};
    } catch (const Refused& refused) {
        // Only an internal error gives 500; every other refusal gives 400. The status is repeated
        // in the body as "s".
        const int status = refused.code == kInternalError ? kServerError : kBadRequest;
        return {.status = status, .body = json{{"s", status}, {"code", refused.code}}.dump()};
    }
}
