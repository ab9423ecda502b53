/*
 * Hangs pooled badges on panels and keeps a shared list that pairs each shown badge with its
 * panel. Showing spawns a badge, attaches it and adds its record; the ways of hiding all go
 * through RemoveBadges and differ in the test they pass.
 */
#include "core/widgets/NoticeBadgeController.h"

#include <algorithm>

#include "engine/canvas/UiRect.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(NoticeBadgeController, FIELDS(defaultAnchoredPosition));

namespace {

constexpr const char* kPoolName = "NoticeBadge";

Template BadgeTemplate() { return Template("Core/NoticeBadge"); }

template <class Test>
void RemoveBadges(std::vector<NoticeBadgeStoreData>& records, Test isUnwanted) {
    // The list is emptied into a temporary first, so putting the kept records back does not
    // disturb the loop. They keep their order.
    for (const NoticeBadgeStoreData& record : std::exchange(records, {})) {
        if (isUnwanted(record)) {
            record.DestroyBadge();
        } else {
            records.push_back(record);
        }
    }
}

}  // namespace

void NoticeBadgeStoreData::DestroyBadge() const {
    // The handle is empty when the badge was destroyed along with its panel, and then nothing is
    // left to return to the pool.
    if (badge) Despawn(badge->Object());
}

NoticeBadgeController* NoticeBadgeController::ShowBadgeOnPanel(SceneObject& rect, bool canDuplicated) {
    // The default position is read from the template, because no badge has been spawned yet.
    return ShowBadgeOnPanel(rect, BadgeTemplate().Get<Self>()->defaultAnchoredPosition, canDuplicated);
}

NoticeBadgeController* NoticeBadgeController::ShowBadgeOnPanel(SceneObject& rect, Vec2 anchoredPosition,
                                                               bool canDuplicated) {
    if (!canDuplicated && IsShowingBadgeForPanel(rect)) return nullptr;
    NoticeBadgeController& badge = GenerateInstance();
    badge.ShowOnPanel(rect, anchoredPosition);
    return &badge;
}

bool NoticeBadgeController::IsShowingBadgeForPanel(const SceneObject& rect) {
    // A record whose badge is gone does not count, so the panel can get a new one.
    return std::ranges::any_of(currentNoticeBadgeStore,
                               [&](const auto& record) { return record.rect == &rect && record.badge; });
}

void NoticeBadgeController::HideAllBadgeOnPanel(const SceneObject& rect) {
    // Records whose panel no longer exists are dropped on the same pass, whichever panel was asked
    // for.
    RemoveBadges(currentNoticeBadgeStore, [&](const auto& record) { return !record.rect || record.rect == &rect; });
}

void NoticeBadgeController::HideAllBadges() {
    RemoveBadges(currentNoticeBadgeStore, [](const auto&) { return true; });
}

void NoticeBadgeController::SetBadgeOnPanel(SceneObject& rect, bool shown) {
    if (shown) {
        ShowBadgeOnPanel(rect);
    } else {
        HideAllBadgeOnPanel(rect);
    }
}

NoticeBadgeController& NoticeBadgeController::GenerateInstance() {
    return Pools::Get(kPoolName).Spawn(BadgeTemplate()).Require<Self>();
}

void NoticeBadgeController::ShowOnPanel(SceneObject& rect, Vec2 anchoredPosition) {
    Object().SetParent(&rect, Keep::Local);
    // A pooled badge may have hung elsewhere before, so its scale and position are set on every
    // show.
    Object().SetLocalScale(Vec3(1));
    Require<UiRect>().SetAnchoredPosition(anchoredPosition);
    currentNoticeBadgeStore.push_back({&rect, this});
}

void NoticeBadgeController::Hide() {
    // Found through its record, so a badge that was never shown on a panel is left alone.
    RemoveBadges(currentNoticeBadgeStore, [this](const auto& record) { return record.badge == this; });
}
