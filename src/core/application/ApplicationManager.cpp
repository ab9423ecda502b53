// Start-up, the moments of saving, and the back key.
#include "core/application/ApplicationManager.h"

#include "core/application/BackKeyStack.h"
#include "core/application/SaveRecovery.h"
#include "core/scenes/SceneLoader.h"
#include "core/widgets/AlertPanel.h"
#include "core/widgets/LoadingCanvas.h"
#include "data/DataManager.h"
#include "data/ProfileEvents.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_UserData.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"
#include "platform/SocialNetwork.h"

// Brings the application up and keeps its profile stored. Init, reached from OnWake or from an
// early instance() call, loads the profile; OnProfileReady then follows at once, or after
// SaveRecovery has settled on a usable one, and raises isInited. Two routines run beside this, one
// for analytics and one that polls the back key every frame. OnBackground sorts focus changes into
// resume and pause work, in which enableSave decides whether reminders are touched.
REGISTER_COMPONENT(ApplicationManager);

namespace {

constexpr float kBackKeyRestSeconds = 0.2f;
// For this long after a resume, a notification that arrives counts as having been tapped.
constexpr float kLaunchCheckSeconds = 10;

// Lives outside the component, so the static handler methods work without an instance.
BackKeyStack onKeyBackClicked;

void ShowSaveFailure(const std::string& message) {
    if (AlertPanel* alert = AlertPanel::instance()) alert->show(Constant::kError, message, Constant::kOk);
}

// False when the save file cannot be read.
bool TryLoadProfile() {
    try {
        DataManager::Init();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Cannot read the save file: {}", error.what());
        return false;
    }
}

}  // namespace

Handle<ApplicationManager> ApplicationManager::instance() {
    if (Instance()) return Instance();
    ApplicationManager* unwoken = FindInstance();
    // The object exists but has yet to wake. Its own OnWake calls Init again later, which then
    // returns at the first test.
    if (unwoken) unwoken->Init();
    return unwoken;
}

Zorv_GameInfomation& ApplicationManager::gameInfo() { return GameInfo(); }

void ApplicationManager::OnWake() { Init(); }

void ApplicationManager::Init() {
    // The flag goes up before any work, so a call made from within Init also returns. An object
    // that is refused registration loads nothing and starts no routine.
    if (std::exchange(hasBegunInit, true) || !RegisterPersistentInstance()) return;
    enableSave = true;
    Zorv_UserData::deviceId = Platform::Get().device->Id();
    ProfileEvents::onSaveFailed.Add({this, ShowSaveFailure});
    // This can return while the recovery dialog is still open, so the routines below start without
    // a promise of a profile.
    InitDataManager({this, &Self::OnProfileReady});
    StartRoutine(WaitForFirebaseAndLogEvent());
    StartRoutine(DoActionCheckPressBackKey());
}

void ApplicationManager::InitDataManager(Callback<> onFinished) {
    if (TryLoadProfile()) {
        onFinished();
        return;
    }
    LogEvent("error_saved_data_corrupted");
    Object().GetOrAdd<SaveRecovery>().Begin(std::move(onFinished));
}

void ApplicationManager::OnProfileReady() {
    // Taken before CheckDataWhenLogin, which may change what isNewUser answers.
    loadedNewUser = Profile().isNewUser();
    Platform::Get().notifications->received.Add({this, &Self::OnNotificationReceived});
    CancelAllNotification();
    CheckDataWhenLogin();
    // Raised last, so that whoever waits for it finds the profile reconciled.
    isInited = true;
}

void ApplicationManager::CheckDataWhenLogin() {
    if (DataManager* profile = DataManager::Instance()) profile->CheckWhenLogin();
}

void ApplicationManager::DeleteAllSavedData() {
    Preferences::DeleteAll();
    DataManager::ResetToDefault();
}

void ApplicationManager::OnStart() { SubmitOpenAppAnalyticEvents(); }

void ApplicationManager::OnBackground(bool inBackground) {
    if (!inBackground) {
        OnResumed();
    } else if (!paused) {
        OnPaused();
    }
    paused = inBackground;
}

void ApplicationManager::OnResumed() {
    const Platform& platform = Platform::Get();
    // Set before CheckForLaunch, so that a notification delivered during that call already counts.
    isCheckingForAppLaunchFromNotification = true;
    platform.notifications->CheckForLaunch();
    // Without this, resumes at 0 s and 6 s would let the first timer end the second window at 10
    // s, after only 4 s.
    launchCheckEnd.Stop();
    launchCheckEnd = CallAfter(kLaunchCheckSeconds, {this, [this] { isCheckingForAppLaunchFromNotification = false; }});

    if (!enableSave) return;
    CancelAllNotification();
    if (platform.social->IsInitialized()) platform.social->ActivateApp();
}

void ApplicationManager::OnPaused() {
    // A battle is neither saved nor given a reminder here; its listeners get the event instead.
    if (Scenes::ActiveName() == Constant::kSceneGamePlay) {
        if (!SceneLoader::isLoading) onBattleInterrupted();
    } else if (enableSave) {
        // Comes before the save because it puts the reminder's id into the profile. Saved the
        // other way round, the next run would not know which reminder to cancel.
        ScheduleNotifications();
        DataManager::Save();
        Preferences::Flush();
    }
}

void ApplicationManager::OnQuit() {
    // Unlike OnPaused, this saves whatever the scene and enableSave are.
    DataManager::Save();
    Preferences::Flush();
}

void ApplicationManager::OnDestroy() {
    // A duplicate that is destroyed must leave the handlers alone, since the registered instance
    // still serves them.
    if (!Instance() || Instance() == this) ClearAllBackHandler();
}

void ApplicationManager::RegisterBackKeyHandler(Callback<> handler) { onKeyBackClicked.Push(std::move(handler)); }

void ApplicationManager::RemoveBackKeyHandler(const Callback<>& handler) { onKeyBackClicked.Remove(handler); }

void ApplicationManager::ClearAllBackHandler() { onKeyBackClicked.Clear(); }

void ApplicationManager::BlockBackKey(const Trackable* owner, bool blocked) {
    onKeyBackClicked.SetBlocked(owner, blocked);
}

Routine ApplicationManager::DoActionCheckPressBackKey() {
    while (true) {
        co_await NextFrame();
        // Behind the loading screen the key would work a menu that the player cannot see.
        if (!Input::BackUp() || LoadingCanvas::IsAnyShowing() || SceneLoader::isLoading) continue;
        if (Platform::Get().device->IsGameCovered()) continue;
        if (AlertPanel::isShowing()) AlertPanel::instance()->TakeBackKey();
        // Only a press that reached a handler earns the rest; with a blocked or empty stack,
        // polling goes on in the next frame.
        if (onKeyBackClicked.Press()) co_await RealSeconds(kBackKeyRestSeconds);
    }
}
