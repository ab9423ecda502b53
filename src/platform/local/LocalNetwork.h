// The desktop's network: the local score service at its own address, and real HTTP for any other. Offline, nothing
// answers.
#pragma once

#include "platform/HttpClient.h"
#include "platform/local/scores/LocalScoreService.h"

class LocalNetwork : public HttpClient {
public:
    explicit LocalNetwork(ScoreRules rules) : scoreService(std::move(rules)) {}

    bool IsNetworkReachable() const override;

private:
    void Transfer(const HttpMessage& message, Answer answer) override;

    LocalScoreService scoreService;
};
