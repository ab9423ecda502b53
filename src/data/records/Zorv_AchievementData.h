// The player's achievements. Whoever witnesses an event feeds it in by type, and a completion is announced through
// ProfileEvents. Each achievement is in the global list, which screens show and claim, and in one list of its category;
// after a load those are two objects, so progress is copied across.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/config/Zorv_IAchievementInfo.h"

struct Zorv_AchievementDetail {
    int id = 0;  // Index in the configuration's list.
    float currentValue = 0;
    bool isReceived = false;

    const Zorv_IAchievementInfo* myInfo() const;
    bool IsComplete() const;
    bool IsClaimable() const { return IsComplete() && !isReceived; }
    // From 0 to 1.
    float GetProgess() const;
    // Grants the rewards, once, when it is complete.
    void RecieveReward();
};
BOOST_DESCRIBE_STRUCT(Zorv_AchievementDetail, (), (id, currentValue, isReceived))

// The order of the achievement screen: claimable first, then open ones by id, claimed ones last.
struct Zorv_AchievementDetailComparer {
    static int Compare(const Zorv_AchievementDetail* x, const Zorv_AchievementDetail* y);

    bool operator()(const std::shared_ptr<Zorv_AchievementDetail>& x,
                    const std::shared_ptr<Zorv_AchievementDetail>& y) const {
        return Compare(x.get(), y.get()) < 0;
    }
};

struct Zorv_AchievementData {
    using Type = Zorv_IAchievementInfo::Type;
    using List = std::vector<std::shared_ptr<Zorv_AchievementDetail>>;

    List listGlobalAchievement;
    std::vector<Type> listAchievementGamePlayType;
    List listAchievementGamePlayUnCompleted;
    List listAchievementGamePlayCompleted;
    std::vector<Type> listAchievementGrowthType;
    List listAchievementGrowthUnCompleted;
    List listAchievementGrowthCompleted;
    std::vector<Type> listAchievementOtherType;
    List listAchievementOtherUnCompleted;
    List listAchievementOtherCompleted;
    // A battle installs an empty list when it starts (`emplace()`) and shows its entries when it ends.
    std::optional<List> listAchievementCompletedInGamePlay;

    void InitData() { CheckWhenLogin(); }
    void CheckWhenLogin();
    void AddNewAchievement(int id);
    std::shared_ptr<Zorv_AchievementDetail> GetAchievementDetail(int id) const;
    bool HasClaimable() const;
    Zorv_IAchievementInfo::TypeCheck GetTypeCheck(Type achievementType) const;

    // Both change every open achievement of the type.
    void SetValueToAchivement(Type achievementType, float value);
    void AddValueToAchivement(Type achievementType, float valueBonus);

private:
    void Progress(Type achievementType, float value, bool isRelative);
    void Announce(const std::shared_ptr<Zorv_AchievementDetail>& achievement,
                  Zorv_IAchievementInfo::TypeCheck category);
};
BOOST_DESCRIBE_STRUCT(Zorv_AchievementData, (),
                      (listGlobalAchievement, listAchievementGamePlayType, listAchievementGamePlayUnCompleted,
                       listAchievementGamePlayCompleted, listAchievementGrowthType, listAchievementGrowthUnCompleted,
                       listAchievementGrowthCompleted, listAchievementOtherType, listAchievementOtherUnCompleted,
                       listAchievementOtherCompleted, listAchievementCompletedInGamePlay))
