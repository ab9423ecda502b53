/*
 * Shows and hides a rival's marker so that overlapping requests play one after another. Each
 * public call starts a routine that first awaits the handle in lastChange, then leaves its own
 * handle there for the next call to wait on. A show is a hide, a change of texts and picture, and
 * an entrance. The avatar arrives separately through a callback, so the animation does not wait
 * for it.
 */
#include "gameplay/overlays/PassUserManager.h"

#include "core/helpers/Animator_Extension.h"
#include "core/lists/TextSize.h"
#include "core/widgets/ScreenRectController.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "services/scores/WebserviceHelper.h"

REGISTER_COMPONENT(PassUserController,
                   FIELDS(textScore, textName, maxWidthTextName, spriteRendererAvatar, anim, spriteAvatarDefault));

RoutineHandle PassUserController::DoShow(const std::string& userName, const std::string& userScore,
                                         const std::string& userAvatar) {
    SetActive(true);
    // The argument is read before the assignment, so the routine waits for the previous change and
    // not for itself. The routine takes its strings by value because it outlives the references
    // passed here.
    return lastChange = StartRoutine(RoutineShow(lastChange, userName, userScore, userAvatar));
}

RoutineHandle PassUserController::DoBegin() {
    SetActive(true);
    return lastChange = StartRoutine(RoutineBegin(lastChange));
}

RoutineHandle PassUserController::DoEnd() {
    if (!IsActive()) return {};
    return lastChange = StartRoutine(RoutineEnd(lastChange));
}

Routine PassUserController::RoutineShow(RoutineHandle earlier, std::string name, std::string score,
                                        std::string avatarUrl) {
    // The values change only after the old rival has left, or the new name would appear on the
    // marker still in view. The entrance then gets an empty handle, as the waiting is already
    // done.
    co_await RoutineEnd(earlier);
    DoSetValues(score, name, avatarUrl);
    co_await RoutineBegin(RoutineHandle());
}

Routine PassUserController::RoutineBegin(RoutineHandle earlier) {
    co_await earlier;
    anim->Play("Show");
    co_await Animator_Extension::WaitForFinish(anim);
}

Routine PassUserController::RoutineEnd(RoutineHandle earlier) {
    co_await earlier;
    // With nothing on show, as on the first call or after a hide, there is no exit to play.
    if (!anim->IsInState("Show")) co_return;
    anim->Play("Hide");
    co_await Animator_Extension::WaitForFinish(anim);
}

void PassUserController::DoSetValues(const std::string& score, const std::string& name, const std::string& avatarUrl) {
    // The default picture goes up first and stays if the address is empty or until the download
    // calls back.
    DoSetValues(score, name, Sprite());

    WebserviceHelper& pictures = WebserviceHelper::Instance();
    // The exchange stores the new address and yields the old one, whose callback is withdrawn so
    // that a late picture cannot land on the next rival.
    pictures.DeleteImageOnFinishedAction(std::exchange(urlAvatar, avatarUrl), this);
    if (!urlAvatar.empty()) pictures.GetImage(urlAvatar, this, {this, &PassUserController::DoRefreshAvatar});
}

void PassUserController::DoSetValues(const std::string& score, const std::string& name, Sprite avatar) {
    textScore->SetText(score);
    textName->SetText(name);
    FitName();
    DoRefreshAvatar(std::move(avatar));
}

void PassUserController::FitName() {
    TextSize(*textName).FitToWidth(maxWidthTextName);
    // Fitting may leave a line break at the end, which would add an empty line.
    if (textName->text.ends_with('\n')) textName->text.pop_back();
}

void PassUserController::DoRefreshAvatar(Sprite avatar) {
    spriteRendererAvatar->sprite = avatar ? avatar : spriteAvatarDefault;
}

RoutineHandle PassUserManager::DoShow(const std::string& name, const std::string& Score, const std::string& imageAvatar,
                                      bool /*isHigherScore*/) {
    return Controller().DoShow(name, Score, imageAvatar);
}

RoutineHandle PassUserManager::DoHide() { return isShowing() ? Controller().DoEnd() : RoutineHandle{}; }

SceneObject* PassUserManager::GetParent() const { return ScreenRectController::Instance()->safeArea; }
