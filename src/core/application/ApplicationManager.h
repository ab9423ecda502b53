// The application object, which lasts for the whole run. It loads the profile and raises `isInited`, saves when the
// game is left, serves the back key, reports analytics, and offers the logins and the cloud backup. Its sources are
// split by topic: ApplicationManager.cpp, ApplicationAnalytics.cpp, ApplicationAccounts.cpp and
// ApplicationReminders.cpp.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Constant.h"
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "platform/AnalyticsReceiver.h"

class DataManager;
struct Notification;
struct SignInResult;
struct Zorv_GameInfomation;

class ApplicationManager : public Component, private Singleton<ApplicationManager> {
    COMPONENT(ApplicationManager, Component)

public:
    using FirebaseEvent = AnalyticsEvent;
    // A CloudResult code or kDownloadFailed, and the profile if one was read.
    using DownloadAnswer = Callback<int, std::shared_ptr<DataManager>>;
    static constexpr int kDownloadFailed = -1;

    // Starts the application if its object has yet to wake.
    static Handle<ApplicationManager> instance();
    static Zorv_GameInfomation& gameInfo();

    // --- Start-up

    // Runs once, however often it is called.
    void Init();
    // Calls back as soon as there is a usable profile, which may take the recovery dialog.
    void InitDataManager(Callback<> onFinished);
    // Reconciles the profile with the configuration and today's date.
    static void CheckDataWhenLogin();
    static void DeleteAllSavedData();

    // --- The back key goes to the handler registered last:  RegisterBackKeyHandler({this, &Shop::Close});

    static void RegisterBackKeyHandler(Callback<> handler);
    // Removes the oldest equal handler; an empty one removes the top. A handler also goes with its owner.
    static void RemoveBackKeyHandler(const Callback<>& handler);
    static void ClearAllBackHandler();
    // The key is ignored until `owner` lets go of it or is destroyed, as it is during the guided tutorial.
    static void BlockBackKey(const Trackable* owner, bool blocked);

    // --- Analytics:  LogEvent("vx_league_game_start", {{"league_id", league}});

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, EventParams eventParams);
    static void SetUserProperty(const std::string& name, const std::string& value);
    // Reports "vx_first_open", once in the life of an installation.
    static void SubmitFirstOpenEvent();
    void SubmitOpenAppAnalyticEvents();

    // --- Accounts. A login that fails or is cancelled calls nobody back.

    static LoginType StoredLoginType();
    static void StoreLoginType(LoginType type);
    void LoginFB(Callback<> onSuccess);
    void InitFBIfNeeded();
    void LoginGooglePlay(Callback<> onFinished, bool silentLogin);
    void LoginGameCenter(Callback<> onFinished, bool silentLogin);
    // Whichever of the three that is, with its prompt.
    void LoginWith(LoginType type, Callback<> onSuccess);
    // The id of the account that is signed in with that provider, which also names its backup.
    static std::string AccountId(LoginType type);
    static void LogoutGooglePlay();
    static void ClearLoginInfo();

    // --- Cloud backup. The caller runs these on a component of its own; they show the overlay and their own alerts.

    static Routine UploadToFirebaseStorage(Callback<> onSuccess);
    // Installs nothing. Code 0 without a profile means that the cloud is not ready, not that there is no backup.
    static Routine DownloadFromFirebaseStorageWithStream(std::string fileName, DownloadAnswer onFinished);

    // --- The daily reminder

    void ScheduleNotifications();
    void ScheduleNotification(const std::string& title, const std::string& description, float timeLeft);
    static void CancelAllNotification();
    void OnNotificationReceived(const Notification& data);

    void OnWake() override;
    void OnStart() override;
    void OnBackground(bool inBackground) override;
    void OnQuit() override;
    void OnDestroy() override;

    // The game has gone to the background in a battle, and no scene change is running. The battle decides on pausing.
    static inline Event<> onBattleInterrupted;

    bool enableSave = true;  // False while another service's screens cover the game.
    bool isInited = false;   // The profile is usable and reconciled.

private:
    friend class Singleton<ApplicationManager>;

    void OnProfileReady();
    void OnResumed();
    void OnPaused();
    Routine DoActionCheckPressBackKey();

    void Dispatch(const AnalyticsEvent& event);
    Routine WaitForFirebaseAndLogEvent();

    void ContinueLoginFB();
    void OnLoginFBAnswered(const SignInResult& result);
    void FinishLoginFB();
    void LoadOwnPicture();
    void OnInitComplete();
    void OnHideGame(bool isGameShown);

    bool hasBegunInit = false;
    bool paused = false;
    bool loadedNewUser = false;  // As loaded: reconciliation names the player.
    bool isCheckingForAppLaunchFromNotification = false;
    RoutineHandle launchCheckEnd;
    std::vector<float> scheduledTimeLefts;
    std::deque<FirebaseEvent> cachedFirebaseEvents;
    Callback<> onLoginFBSuccess;
};
