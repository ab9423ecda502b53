/*
 * Sends the profile's pending line-up to the score service and clears it once it has been
 * accepted. The callback holds its own pointer to the line-up that was sent, so the answer can be
 * matched with whatever is pending by then.
 */
#include "services/scores/PendingScore.h"

#include "data/DataManager.h"
#include "data/records/Zorv_UserData.h"
#include "services/scores/WebserviceHelper.h"

void SubmitPendingScore(Callback<bool> onAnswered) {
    DataManager& profile = Profile();
    const std::shared_ptr<WSLeaderboardItem> team = profile.cachedBestTeam;
    // onAnswered is not called on this path.
    if (!team || !WebserviceHelper::IsNetworkReachable()) return;

    const auto finish = [team, onAnswered](bool success, const WSError*, const WSBaseDataResponse* result) {
        // An answer that announces a new version leaves the line-up pending. `success` is tested
        // first because `result` can be null when it is false.
        const bool accepted = success && !result->hasNewVersion;
        // A better line-up may have become pending while this one was on its way.
        if (accepted && Profile().cachedBestTeam == team) Profile().cachedBestTeam = nullptr;
        onAnswered(accepted);
    };
    WebserviceHelper::Instance().submitScore(Zorv_UserData::deviceId, profile.userData().socialId,
                                             static_cast<int>(profile.currentLeague), *team, {ProcessOwner(), finish});
}
