// The red badge that marks a button or panel as having something new. It hangs from the panel's top right corner and
// comes from the pool "NoticeBadge". A badge that is destroyed with its panel is simply forgotten.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class NoticeBadgeController;

struct NoticeBadgeStoreData {
    void DestroyBadge() const;

    Handle<SceneObject> rect;
    Handle<NoticeBadgeController> badge;
};

class NoticeBadgeController : public Component {
    COMPONENT(NoticeBadgeController, Component)

public:
    // Null when the panel has one already and may not have more.
    static NoticeBadgeController* ShowBadgeOnPanel(SceneObject& rect, bool canDuplicated = false);
    static NoticeBadgeController* ShowBadgeOnPanel(SceneObject& rect, Vec2 anchoredPosition, bool canDuplicated);
    static bool IsShowingBadgeForPanel(const SceneObject& rect);
    static void HideAllBadgeOnPanel(const SceneObject& rect);
    static void HideAllBadges();
    // One badge or none.
    static void SetBadgeOnPanel(SceneObject& rect, bool shown);

    static NoticeBadgeController& GenerateInstance();
    void ShowOnPanel(SceneObject& rect) { ShowOnPanel(rect, defaultAnchoredPosition); }
    void ShowOnPanel(SceneObject& rect, Vec2 anchoredPosition);
    void Hide();

private:
    static inline std::vector<NoticeBadgeStoreData> currentNoticeBadgeStore;

    Vec2 defaultAnchoredPosition{-10, -10};
};
