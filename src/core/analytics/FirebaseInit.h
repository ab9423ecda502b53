// Starts the remote backend and fetches the operator's values. Anyone may read a value at any time, with or without
// this object: the built-in default stands in until a fetch has succeeded.
//     FirebaseInit::GetFloat(FirebaseRemoteConfigKey::kMonsterScale)
#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/analytics/FirebaseRemoteConfigKey.h"
#include "platform/RemoteBackend.h"

class FirebaseInit : public Component, public Singleton<FirebaseInit> {
    COMPONENT(FirebaseInit, Component)

public:
    // Throws for a key that has no default.
    static const std::string& GetValueRemoteConfig(std::string_view key);
    // These parse without locale, and give the key's default for a value that does not parse.
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static bool GetBool(std::string_view key);

    void FetchData();

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    // Gates the backend's analytics and the cloud backup.
    static inline bool isFirebaseInitialized = false;
    static inline bool didFetchRemoteConfig = false;
    static inline bool haveFireOnObstacle = true;
    static inline RemoteBackend::Status dependencyStatus = RemoteBackend::Status::UnavailableOther;

private:
    void OnDependenciesChecked(RemoteBackend::Status status);
    void InitializeFirebase();
    void FetchComplete(bool succeeded, const RemoteValues& values);
};
