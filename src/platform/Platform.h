// The one place where the game reaches the outside services. Start-up fills it before the first scene opens:
//     Platform::Get().cloud->Download(name, {this, &Restore::OnDownloaded});
// Each interface is in the header of its name. Every answer goes through ServiceAnswers.
#pragma once

#include <memory>

class AdNetwork;
class AnalyticsReceiver;
class CloudFolder;
class Device;
class HttpClient;
class InstallReferrer;
class Notifications;
class RemoteBackend;
class Sharing;
class SignInProvider;
class SocialNetwork;
class Store;

struct Platform {
    static Platform& Get();

    std::shared_ptr<Device> device;
    std::shared_ptr<InstallReferrer> installReferrer;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<Sharing> sharing;

    std::shared_ptr<HttpClient> http;
    std::shared_ptr<Store> store;
    std::shared_ptr<AdNetwork> adverts;
    std::shared_ptr<RemoteBackend> backend;
    std::shared_ptr<CloudFolder> cloud;

    std::shared_ptr<SocialNetwork> social;
    std::shared_ptr<SignInProvider> gameService;  // LoginType::GooglePlay
    std::shared_ptr<SignInProvider> playerHub;    // LoginType::GameCenter

    // In the order in which an event reaches them.
    std::shared_ptr<AnalyticsReceiver> engineAnalytics;
    std::shared_ptr<AnalyticsReceiver> socialAnalytics;
    std::shared_ptr<AnalyticsReceiver> backendAnalytics;
    std::shared_ptr<AnalyticsReceiver> usageAnalytics;
    std::shared_ptr<AnalyticsReceiver> designAnalytics;
};
