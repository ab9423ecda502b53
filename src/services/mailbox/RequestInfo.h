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
    // Builds the record, and returns it.
    static std::shared_ptr<RequestInfo> AddRequestInfo(const std::string& requestId, const std::string& idOfSender,
                                                       const std::string& nameOfSender, const std::string& objectId,
                                                       const std::string& message, const std::string& action_type,
                                                       const std::string& created_time);
    static void DeleteRequestInfo(const std::shared_ptr<RequestInfo>& request) { std::erase(listRequestInfo, request); }
    static void ResetListRequestInfo() { listRequestInfo.clear(); }

    static inline std::vector<std::shared_ptr<RequestInfo>> listRequestInfo;
};
