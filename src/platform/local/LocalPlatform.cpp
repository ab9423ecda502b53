/*
 * Puts one set of local services into the shared Platform, replacing whatever its slots held. The
 * fault state is settled first, because it lives outside the service objects and making new ones
 * would not reset it. Services of the same class are told apart by what their constructor is
 * given.
 */
#include "platform/local/LocalPlatform.h"

#include "platform/Platform.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalBackend.h"
#include "platform/local/LocalCloudFolder.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalInstallReferrer.h"
#include "platform/local/LocalNetwork.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalSharing.h"
#include "platform/local/LocalSignIn.h"
#include "platform/local/LocalSocialNetwork.h"
#include "platform/local/LocalStore.h"
#include "platform/local/support/ServiceFault.h"

void InstallLocalPlatform(const LocalPlatformOptions& options) {
    ServiceFault::MendAll();
    ServiceFault::SetOffline(options.offline);

    Platform& platform = Platform::Get();
    platform.device = std::make_shared<LocalDevice>(options.opensAddresses);
    platform.installReferrer = std::make_shared<LocalInstallReferrer>();
    platform.notifications = std::make_shared<LocalNotifications>();
    platform.sharing = std::make_shared<LocalSharing>();

    platform.http = std::make_shared<LocalNetwork>(options.scoreRules);
    platform.store = std::make_shared<LocalStore>();
    platform.adverts = std::make_shared<LocalAdNetwork>();
    platform.backend = std::make_shared<LocalBackend>();
    platform.cloud = std::make_shared<LocalCloudFolder>();

    platform.social = std::make_shared<LocalSocialNetwork>();
    // Both sign-ins are the same class. Each keeps a reference to its static fault, whose name
    // also selects its accounts and its remembered player, so two sign-ins given the same fault
    // would share both.
    platform.gameService = std::make_shared<LocalSignIn>(LocalSignIn::gameServiceFault);
    platform.playerHub = std::make_shared<LocalSignIn>(LocalSignIn::playerHubFault);

    // The name passed in is all that tells these five apart here.
    platform.engineAnalytics = std::make_shared<LocalAnalytics>("engine");
    platform.socialAnalytics = std::make_shared<LocalAnalytics>("social");
    platform.backendAnalytics = std::make_shared<LocalAnalytics>("backend");
    platform.usageAnalytics = std::make_shared<LocalAnalytics>("usage");
    platform.designAnalytics = std::make_shared<LocalAnalytics>("design");
}
