// The score service on this computer, speaking the same wire format as a real one. It fails as "scores", in the modes
// "error" (a refusal), "offline" (no answer), "garbage" (a web page) and "new-version".
#pragma once

#include "platform/HttpClient.h"
#include "platform/local/scores/ScoreRules.h"

class LocalScoreService {
public:
    // A refusal's "code".
    enum Refusal { kUnknownRequest = 1, kNoPlayer, kBadLeague, kBadScore, kBadChecksum, kBadTeam, kInternalError };

    explicit LocalScoreService(ScoreRules rules) : rules(std::move(rules)) {}

    // `target` is what follows the base address: "/board?device=...".
    HttpResponse Serve(std::string_view target, const std::optional<HttpFields>& form) const;

private:
    ScoreRules rules;
};
