// A request that the player has received from a friend, and the list of those that the mailbox shows.
#pragma once

#include "services/mailbox/UserInfo.h"

struct ObjectInfo {
    std::string id;
};

struct RequestInfo {
    std::string id, created_time, action_type, message;
    UserInfo senderInfo;
    ObjectInfo objectInfo;
};

struct AppRequestObjectManager {
    static void AddRequestInfo(std::shared_ptr<RequestInfo> request) { listRequestInfo.push_back(std::move(request)); }
    static void DeleteRequestInfo(const std::shared_ptr<RequestInfo>& request) { std::erase(listRequestInfo, request); }
    static void ResetListRequestInfo() { listRequestInfo.clear(); }

    static inline std::vector<std::shared_ptr<RequestInfo>> listRequestInfo;
};
