/*
 * Joins the saved count and next time of each kind of video offer to its configured reward, cap
 * and delay. The offer refers into the profile, so Earn and Postpone change saved data even though
 * they are const. GetOffer is the way in, as it clears an earlier day's count before the caller
 * sees the cap.
 */
#include "data/records/Zorv_VideoAdData.h"

#include "data/config/Zorv_GameInfomation.h"

namespace {

VideoOffer JoinWithSettings(Zorv_VideoAdData& data, VideoOffer::Kind kind) {
    using Item = Zorv_IItemInfo::NameOfItem;
    const Zorv_VideoAdInfo& info = GameInfo().videoAdInfo;
    if (kind == VideoOffer::Kind::Mineral) {
        return {data.earnedMineralCount,
                data.nextEarnMineralTime,
                {Item::Mineral, info.freeMineralAmount},
                info.maxFreeMineralPerDay,
                info.freeMineralDelay};
    }
    if (kind == VideoOffer::Kind::Diamond) {
        return {data.earnedDiamondCount,
                data.nextEarnDiamondTime,
                {Item::Diamond, info.freeDiamondAmount},
                info.maxFreeDiamondPerDay,
                info.freeDiamondDelay};
    }
    return {data.earnedEnergyCount,
            data.nextEarnEnergyTime,
            {Item::Energy, info.freeEnergyAmount},
            info.maxFreeEnergyPerDay,
            info.freeEnergyDelay};
}

}  // namespace

bool VideoOffer::IsOpen() const { return !IsCapped() && Calendar::Now() >= nextTime; }

void VideoOffer::Earn() const {
    reward.RecieveReward();
    ++earnedCount;
    Postpone(delay);
}

void VideoOffer::Postpone(double seconds) const { nextTime = Calendar::AddSeconds(Calendar::Now(), seconds); }

VideoOffer Zorv_VideoAdData::GetOffer(VideoOffer::Kind kind) {
    const VideoOffer offer = JoinWithSettings(*this, kind);
    // The save file has no date for the last video, but it was one delay before the next time.
    const bool isNewDay = Calendar::AddSeconds(Calendar::Today(), offer.delay) > offer.nextTime;
    // With a delay of 600 seconds the line is 00:10 today. A next time of 00:05 means a video at
    // 23:55 yesterday, so the count restarts; 00:15 means one at 00:05 today, so it stays.
    if (isNewDay) offer.earnedCount = 0;
    return offer;
}
