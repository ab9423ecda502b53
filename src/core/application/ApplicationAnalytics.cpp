// Hands each analytics event to the five receivers, and reports the opening of the game.
#include "core/analytics/FirebaseInit.h"
#include "core/analytics/InstallReferrerReceiverBridge.h"
#include "core/application/ApplicationManager.h"
#include "engine/storage/Preferences.h"
#include "platform/Platform.h"
#include "platform/SocialNetwork.h"

namespace {

constexpr const char* kFirstOpen = "vx_first_open";  // The event, and the preference that says it has gone out.
// A backend that never starts must not grow the queue for the whole run.
constexpr std::size_t kMostCachedEvents = 1000;

}  // namespace

void ApplicationManager::LogEvent(const std::string& eventName) {
    // With no application object the event is dropped, not queued.
    if (ApplicationManager* application = instance()) application->Dispatch({eventName});
}

void ApplicationManager::LogEvent(const std::string& eventName, EventParams eventParams) {
    if (ApplicationManager* application = instance()) application->Dispatch({eventName, std::move(eventParams)});
}

void ApplicationManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (FirebaseInit::isFirebaseInitialized) Platform::Get().backendAnalytics->SetUserProperty(name, value);
}

void ApplicationManager::Dispatch(const AnalyticsEvent& event) {
    const Platform& platform = Platform::Get();
    platform.engineAnalytics->Report(event);

    if (platform.social->IsInitialized()) {
        AnalyticsEvent counted = event;
        // The added value goes into a copy, so the other receivers get the event unchanged. Events
        // without parameters carry none.
        if (counted.parameters) counted.valueToSum = 1.0;
        platform.socialAnalytics->Report(counted);
    }

    // While older events wait, new ones queue behind them even if the backend has started, which
    // keeps their order. A full queue drops the newcomer and keeps the oldest 1000.
    if (FirebaseInit::isFirebaseInitialized && cachedFirebaseEvents.empty()) {
        platform.backendAnalytics->Report(event);
    } else if (cachedFirebaseEvents.size() < kMostCachedEvents) {
        cachedFirebaseEvents.push_back(event);
    }

    platform.usageAnalytics->Report(event);
    // This receiver gets the name alone, without parameters.
    platform.designAnalytics->Report({event.eventName});
}

Routine ApplicationManager::WaitForFirebaseAndLogEvent() {
    co_await Until([] { return FirebaseInit::isFirebaseInitialized; });
    // The queue is emptied before the reports go out, so events dispatched from then on reach the
    // backend directly.
    for (const FirebaseEvent& event : std::exchange(cachedFirebaseEvents, {}))
        Platform::Get().backendAnalytics->Report(event);
}

void ApplicationManager::SubmitFirstOpenEvent() {
    if (Preferences::GetInt(kFirstOpen) != 0) return;
    // Marked before sending, so the event is tried once per installation, even if the sending
    // fails.
    Preferences::SetInt(kFirstOpen, 1);

    const std::string referrer = InstallReferrerReceiverBridge::getReferrerString();
    if (referrer.empty()) {
        LogEvent(kFirstOpen);
    } else {
        // The referrer is cleared only after its items have been handed on.
        LogEvent(kFirstOpen, ParseReferrer(referrer));
        InstallReferrerReceiverBridge::clearReferrerString();
    }
}

void ApplicationManager::SubmitOpenAppAnalyticEvents() {
    SubmitFirstOpenEvent();
    if (isInited) LogEvent(loadedNewUser ? "vx_sign_up" : "vx_login");
}
