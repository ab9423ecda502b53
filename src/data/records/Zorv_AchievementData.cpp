/*
 * Records progress on achievements and pays for those completed. An event arrives by type, the
 * type leads to a category, and the category's open list is searched for matches. Each new value
 * is copied to the global list, and finished entries move to the completed list before they are
 * announced.
 */
#include "data/records/Zorv_AchievementData.h"

#include "data/Lookup.h"
#include "data/ProfileEvents.h"
#include "data/config/Zorv_GameInfomation.h"

namespace {

using TypeCheck = Zorv_IAchievementInfo::TypeCheck;

// The three lists of one category.
struct Category {
    // References, not copies: a change made through this struct lands in the Zorv_AchievementData
    // it came from.
    std::vector<Zorv_AchievementData::Type>& types;
    Zorv_AchievementData::List& open;
    Zorv_AchievementData::List& completed;
};

Category ListsOf(Zorv_AchievementData& data, TypeCheck category) {
    if (category == TypeCheck::GamePlay) {
        return {data.listAchievementGamePlayType, data.listAchievementGamePlayUnCompleted,
                data.listAchievementGamePlayCompleted};
    }
    if (category == TypeCheck::Growth) {
        return {data.listAchievementGrowthType, data.listAchievementGrowthUnCompleted,
                data.listAchievementGrowthCompleted};
    }
    // Also serves as the answer for any category not tested above.
    return {data.listAchievementOtherType, data.listAchievementOtherUnCompleted, data.listAchievementOtherCompleted};
}

// The order is the sort order, as Compare uses `<` on these values. Null entries come after the
// received ones.
enum class DisplayGroup { Claimable, Open, Received, Missing };

DisplayGroup GroupOf(const Zorv_AchievementDetail* achievement) {
    if (!achievement) return DisplayGroup::Missing;
    // Tested before completion, since a received achievement is normally complete as well and
    // would otherwise show as claimable.
    if (achievement->isReceived) return DisplayGroup::Received;
    return achievement->IsComplete() ? DisplayGroup::Claimable : DisplayGroup::Open;
}

}  // namespace

const Zorv_IAchievementInfo* Zorv_AchievementDetail::myInfo() const { return GameInfo().GetAchievementInfo(id); }

bool Zorv_AchievementDetail::IsComplete() const { return currentValue >= myInfo()->valueTarget; }

float Zorv_AchievementDetail::GetProgess() const {
    // A value of 50 towards 200 gives 0.25, and 300 is held at 1.
    return std::clamp(currentValue / myInfo()->valueTarget, 0.0f, 1.0f);
}

void Zorv_AchievementDetail::RecieveReward() {
    if (isReceived || !IsComplete()) return;
    // Set before paying, so a second call made while the rewards are being granted pays nothing.
    isReceived = true;
    for (const Zorv_RewardDetail& reward : myInfo()->listRewards) reward.RecieveReward();
}

int Zorv_AchievementDetailComparer::Compare(const Zorv_AchievementDetail* x, const Zorv_AchievementDetail* y) {
    const DisplayGroup groupX = GroupOf(x);
    const DisplayGroup groupY = GroupOf(y);
    if (groupX != groupY) return groupX < groupY ? -1 : 1;
    // Outside the open group entries count as equal, so only a stable sort keeps their existing
    // order.
    if (groupX != DisplayGroup::Open) return 0;
    // Equal ids give 1, which the function object reads as "not before", as a sort requires.
    return x->id < y->id ? -1 : 1;
}

void Zorv_AchievementData::CheckWhenLogin() {
    const auto& configured = GameInfo().listAchievementInfo;
    for (int id = 0; id < std::ssize(configured); ++id) {
        // The lookup prevents duplicates, because AddNewAchievement does not check for them. An
        // achievement enabled later is picked up at the next call.
        if (configured[id].canEnable && !GetAchievementDetail(id)) AddNewAchievement(id);
    }
}

void Zorv_AchievementData::AddNewAchievement(int id) {
    const Zorv_IAchievementInfo* info = GameInfo().GetAchievementInfo(id);
    if (!info) return;
    const auto achievement = std::make_shared<Zorv_AchievementDetail>(Zorv_AchievementDetail{.id = id});
    // The same object goes into both lists here, so until a load they cannot differ.
    listGlobalAchievement.push_back(achievement);
    const Category lists = ListsOf(*this, info->typeCheck);
    // GetTypeCheck finds the category through this list; without the entry, progress for the type
    // would be sent to Other.
    lists.types.push_back(info->myType);
    lists.open.push_back(achievement);
}

std::shared_ptr<Zorv_AchievementDetail> Zorv_AchievementData::GetAchievementDetail(int id) const {
    const auto* found = FindEntry(listGlobalAchievement, &Zorv_AchievementDetail::id, id);
    return found ? *found : nullptr;
}

TypeCheck Zorv_AchievementData::GetTypeCheck(Type achievementType) const {
    if (std::ranges::count(listAchievementGamePlayType, achievementType) > 0) return TypeCheck::GamePlay;
    if (std::ranges::count(listAchievementGrowthType, achievementType) > 0) return TypeCheck::Growth;
    // A type that no list knows also ends here; Progress then finds no match and changes nothing.
    return TypeCheck::Other;
}

void Zorv_AchievementData::SetValueToAchivement(Type achievementType, float value) {
    Progress(achievementType, value, false);
}

void Zorv_AchievementData::AddValueToAchivement(Type achievementType, float valueBonus) {
    Progress(achievementType, valueBonus, true);
}

void Zorv_AchievementData::Progress(Type achievementType, float value, bool isRelative) {
    const TypeCheck category = GetTypeCheck(achievementType);
    const Category lists = ListsOf(*this, category);

    // Collected first, because erasing from `open` inside the loop would invalidate its iterators.
    List finished;
    for (const auto& achievement : lists.open) {
        if (achievement->myInfo()->myType != achievementType) continue;
        // From 8, a value of 3 gives 11 when relative and 3 when not. With a target of 10 the
        // former completes it, and 11 stays, as completed entries are no longer visited.
        achievement->currentValue = isRelative ? achievement->currentValue + value : value;
        if (const auto shown = GetAchievementDetail(achievement->id)) {
            shown->currentValue = achievement->currentValue;
        } else {
            Log::Error(">>> SomeThing is wrong");
        }
        if (achievement->IsComplete()) finished.push_back(achievement);
    }

    // The lists are settled before any toast, whose listeners may feed in more progress.
    for (const auto& achievement : finished) {
        // Compares pointers, so just this object goes; `finished` keeps it alive meanwhile.
        std::erase(lists.open, achievement);
        lists.completed.push_back(achievement);
    }
    for (const auto& achievement : finished) Announce(achievement, category);
}

bool Zorv_AchievementData::HasClaimable() const {
    // Checks the global objects, as claims are made on those. An empty list gives false.
    return std::ranges::any_of(listGlobalAchievement, &Zorv_AchievementDetail::IsClaimable);
}

void Zorv_AchievementData::Announce(const std::shared_ptr<Zorv_AchievementDetail>& achievement, TypeCheck category) {
    // Other categories are announced at once by name; a gameplay completion is queued, and its
    // event carries no name.
    if (category != TypeCheck::GamePlay) {
        ProfileEvents::onUpgradeAchievementCompleted(achievement->myInfo()->myName);
        return;
    }
    // Progress can arrive when no battle has installed a list, and push_back needs one.
    if (!listAchievementCompletedInGamePlay) listAchievementCompletedInGamePlay.emplace();
    // Queued before the event, so listeners already find it in the list.
    listAchievementCompletedInGamePlay->push_back(achievement);
    ProfileEvents::onGamePlayAchievementCompleted();
}
