// Asks the player what to do about a save file that cannot be read: try again or, with a linked account, restore the
// cloud backup. The file is left alone until they choose to reset. ApplicationManager adds this to its own object.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class DataManager;

class SaveRecovery : public Component {
    COMPONENT(SaveRecovery, Component)

public:
    // Calls back once there is a usable profile. With no alert dialog to ask in, that is a new one at once.
    void Begin(Callback<> onProfileReady);

private:
    void AskGuest();
    void OnGuestAnswer(int button);

    void AskAccountHolder();
    void OnAccountHolderAnswer(int button);
    void DownloadBackup();
    void OnDownloaded(int errorCode, std::shared_ptr<DataManager> profile);
    Routine AskAgainAfterAlert();

    void Reset();

    Callback<> onFinished;
};
