/*
 * Moves the scene's one toast over a panel, sets its text and starts its animation and sound. A
 * new notice reuses the same object and so replaces the text of one still showing.
 */
#include "core/widgets/NoticeController.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(NoticeController, FIELDS(defaultPosition, successSound, failSound, txtNotice, anim),
                   ACTIONS(OnDidDisappear));

Handle<NoticeController> NoticeController::Instance() {
    if (!Singleton::Instance()) Log::Error("Can't find instance of NoticeController");
    return Singleton::Instance();
}

void NoticeController::OnWake() {
    // The first toast to wake becomes the instance; a later one only hides itself.
    if (!Singleton::Instance()) RegisterInstance();
    SetActive(false);
}

void NoticeController::ShowNotice(const std::string& notice, SceneObject& panel, Vec3 localPosition,
                                  bool isSuccessNotice) {
    if (notice.empty()) return;
    Object().SetPosition(panel.ToWorld(localPosition));
    Object().MakeLastSibling();
    txtNotice->text = notice;
    SetActive(true);
    anim->Play("appear");
    AudioManager::PlaySound(isSuccessNotice ? successSound : failSound);
}
