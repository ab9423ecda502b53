// The operator's side of the game: remote values and pushed messages. Its cloud folder and its analytics work only
// once it has started. The game reads the values through FirebaseInit.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "engine/core/Event.h"

using RemoteValues = std::map<std::string, std::string, std::less<>>;

class RemoteBackend {
public:
    enum class Status { Available, UnavailableOther };

    virtual ~RemoteBackend() = default;

    // Checks that the device has what the backend needs.
    virtual void Start(Callback<Status> answer) = 0;
    // Answers whether it succeeded, and with the values the operator has set. A copy younger than `cacheExpiry` will
    // do.
    virtual void Fetch(std::chrono::seconds cacheExpiry, Callback<bool, const RemoteValues&> answer) = 0;

    // With the sender.
    Event<const std::string&> messageReceived;
};
