// The steps that signing in at the login scene and linking an account at home have in common.
#pragma once

#include <memory>

#include "core/Constant.h"
#include "engine/core/Callback.h"

class Component;
class DataManager;

struct ProviderAccount {
    // With the account's backup, or null when it has none.
    using BackupAnswer = Callback<std::shared_ptr<DataManager>>;

    // The download is a routine of `screen`. A sign-in or a download that fails calls nobody back.
    static void SignInAndFetchBackup(Component& screen, LoginType provider, BackupAnswer onFetched);
    // Asks whether the backup should replace the profile on this device.
    static void OfferRestore(Callback<bool> onAnswer);
    // Ties the current profile to the signed-in account. The social network's name and picture arrive later.
    static void Adopt(LoginType provider, bool takeName);
    // Signs in to the stored provider again, as far as that needs no prompt. It goes on across a scene change.
    static void Reconnect(bool refreshPicture);
    // As analytics know the provider.
    static const char* MethodName(LoginType provider);
};
