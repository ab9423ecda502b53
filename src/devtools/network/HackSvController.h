// The frame of a harness that would play and submit scores for many made-up players at once. Its steps wait for
// results that nothing gives yet, so it sends nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class VirtualUser {
public:
    explicit VirtualUser(std::string token) : token(std::move(token)) {}

    std::string token;
    std::string gameId;
};

class HackSvController : public Component {
    COMPONENT(HackSvController, Component)

public:
    void OnStart() override { users.clear(); }

    void SetUpStart();
    Routine DoActionPlayGameAndSubmit(std::string token, int index);
    void CreateUserGuest() {}

    std::vector<VirtualUser> users;

private:
    Routine DoActionStart();
    Routine DoActionPlayGame(std::string token, int index);
    Routine DoActionSubmitScore(std::string token, int index);

    bool hasPlayed = false, hasSubmitted = false;
};
