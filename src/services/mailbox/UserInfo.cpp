/*
 * Fetches a person's name and picture on demand and keeps them in the record. Each Load method
 * answers from the stored value when its flag is set; otherwise it parks the callback in a member
 * and starts a request, whose answer fills the value, sets the flag and calls back. Init must have
 * given an id first, since without one both return without calling back.
 */
#include "services/mailbox/UserInfo.h"

#include "services/social/FacebookAPI.h"
#include "services/social/SocialJson.h"

void UserInfo::Init(const std::string& newId, const std::string& newName, Sprite newAvatar) {
    if (newId.empty()) return;
    id = newId;
    name = newName;
    avatar = std::move(newAvatar);
    // The flags follow from what was passed in: an empty name or a null picture counts as not
    // loaded, so the first Load call fetches it.
    isLoadedName = !name.empty();
    isLoadedAvatar = static_cast<bool>(avatar);
}

void UserInfo::LoadAvata(int w, int h, Callback<Sprite> OnFinished) {
    if (id.empty()) return;
    // The stored picture is returned whatever its size; w and h matter only when a request is
    // sent.
    if (isLoadedAvatar) {
        OnFinished(avatar);
        return;
    }
    const auto finish = [this](const SocialResult& result) {
        if (cancelLoad || !FacebookAPI::CheckAnswer(result.error)) return;
        avatar = result.picture;
        isLoadedAvatar = true;
        // The member is emptied before the call, so the parked callback runs once and is not kept
        // afterwards.
        std::exchange(OnLoadAvatarFinish, {})(avatar);
    };
    OnLoadAvatarFinish = std::move(OnFinished);
    FacebookAPI::LoadPicture(id, w, h, {this, finish});
}

void UserInfo::LoadName(Callback<const std::string&> OnFinished) {
    if (id.empty()) return;
    if (isLoadedName) {
        OnFinished(name);
        return;
    }
    const auto finish = [this](const SocialResult& result) {
        if (cancelLoad || !FacebookAPI::CheckAnswer(result.error)) return;
        name = SocialJson::TextAt(SocialJson::Parse(result.text), "/name");
        isLoadedName = true;
        std::exchange(OnLoadNameFinish, {})(name);
    };
    OnLoadNameFinish = std::move(OnFinished);
    FacebookAPI::GetName(id, {this, finish});
}

void FriendListData::AddUserInfo(const std::string& id, const std::string& name) {
    listFriendInfo.emplace_back(std::make_shared<UserInfo>())->Init(id, name);
}
