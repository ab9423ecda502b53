// Serves the remote values of the optional file "remote-config.json", such as {"max_energy": 10}. Its start fails as
// "backend", and a fetch as "remote-config" or offline.
#pragma once

#include "platform/RemoteBackend.h"

class LocalBackend : public RemoteBackend {
public:
    static constexpr const char* kFile = "remote-config.json";

    void Start(Callback<Status> answer) override;
    void Fetch(std::chrono::seconds cacheExpiry, Callback<bool, const RemoteValues&> answer) override;
};
