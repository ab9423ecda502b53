// Somebody on the social network, whose name and picture are fetched when they are first wanted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

class UserInfo : public Trackable {
public:
    // Changes nothing for an empty id.
    void Init(const std::string& newId, const std::string& newName, Sprite newAvatar = {});

    // Each answers at once when it can. Asking again replaces the callback; a failure is only logged.
    void LoadAvata(int w, int h, Callback<Sprite> OnFinished);
    void LoadName(Callback<const std::string&> OnFinished);
    // Later answers are ignored.
    void CancleLoad() { cancelLoad = true; }

    std::string id, name;
    Sprite avatar;

private:
    bool cancelLoad = false;
    bool isLoadedAvatar = false;
    bool isLoadedName = false;
    Callback<Sprite> OnLoadAvatarFinish;
    Callback<const std::string&> OnLoadNameFinish;
};

// A list of the player's friends, which no screen fills yet.
struct FriendListData {
    static void AddUserInfo(const std::string& id, const std::string& name);
    static void AddUserInfo(std::shared_ptr<UserInfo> userInfo) { listFriendInfo.push_back(std::move(userInfo)); }
    static void DeleteUserInfo(const std::shared_ptr<UserInfo>& userInfo) { std::erase(listFriendInfo, userInfo); }
    static void ResetList() { listFriendInfo.clear(); }

    static inline std::vector<std::shared_ptr<UserInfo>> listFriendInfo;
};
