/*
 * Answers graph queries with JSON text, or with a sprite for a picture. People and requests come
 * from read-only data; the file holds only which requests each player has deleted, and the waiting
 * ones are worked out afresh as the difference. Answer splits the query and hands it to one of the
 * helpers, which wrap their result through Reply.
 */
#include "platform/local/LocalSocialGraph.h"

#include <nlohmann/json.hpp>

#include "engine/data/Reader.h"
#include "platform/local/support/LocalFiles.h"

BOOST_DESCRIBE_STRUCT(LocalSocialGraph::Friend, (), (id, name, avatar))

namespace {

using nlohmann::json;
using Friend = LocalSocialGraph::Friend;

constexpr const char* kFile = "requests.json";

struct Request {
    std::string id, from, type, object, message, created;
};
BOOST_DESCRIBE_STRUCT(Request, (), (id, from, type, object, message, created))

const DataNode& Data() { return Resources::Document("Data", "LocalFriends"); }

[[maybe_unused]] const bool kReadAtStart = Resources::AddReader([] {
    Data().AllowOnly({"friends", "requests"});
    LocalSocialGraph::Friends();
    Data().Require("requests").As<std::vector<Request>>();
});

SocialResult Reply(const json& value) { return {.text = value.dump()}; }

// The avatar gets the art scheme as a prefix here, which Picture takes off again.
std::optional<PlayerAccount> FindFriend(std::string_view id) {
    for (const Friend& person : LocalSocialGraph::Friends()) {
        if (person.id == id) return PlayerAccount{person.id, person.name, PlayerAccount::kArtScheme + person.avatar};
    }
    return std::nullopt;
}

std::vector<Request> WaitingRequests(const PlayerAccount& player) {
    // A player with no entry reads as null, which contains no key, so all the requests are
    // waiting.
    const json deleted = LocalFiles::ReadJson(kFile)[player.id];
    auto requests = Data().Require("requests").As<std::vector<Request>>();
    std::erase_if(requests, [&](const Request& request) { return deleted.contains(request.id); });
    return requests;
}

SocialResult ListRequests(const PlayerAccount& player) {
    // Made an array explicitly, so that an empty list is sent as [] and not as null.
    json list = json::array();
    for (const Request& request : WaitingRequests(player)) {
        // A sender who is not among the friends is listed with an empty name.
        json entry{{"id", request.id},
                   {"from", {{"id", request.from}, {"name", FindFriend(request.from).value_or(PlayerAccount{}).name}}},
                   {"action_type", request.type},
                   {"message", request.message},
                   {"created_time", request.created}};
        if (!request.object.empty()) entry["object"] = {{"id", request.object}};
        list.push_back(entry);
    }
    return Reply({{"data", list}});
}

SocialResult DeleteRequest(const PlayerAccount& player, const std::string& id) {
    // Looking only among the waiting requests makes a second deletion of the same id fail like an
    // unknown one.
    if (std::ranges::count(WaitingRequests(player), id, &Request::id) == 0)
        return {.error = "There is no such request"};
    json file = LocalFiles::ReadJson(kFile);
    // An entry of another type is replaced, since indexing it by key would throw. Only the key
    // matters to WaitingRequests, not the text stored under it.
    if (!file[player.id].is_object()) file[player.id] = json::object();
    file[player.id][id] = "deleted";
    return Reply({{"success", LocalFiles::WriteJson(kFile, file)}});
}

SocialResult ListFriends() {
    json list = json::array();
    for (const Friend& person : LocalSocialGraph::Friends()) list.push_back({{"id", person.id}, {"name", person.name}});
    return Reply({{"data", list}});
}

// The address must begin with the art scheme, as its length is cut off to get the sprite's name.
SocialResult Picture(const PlayerAccount& person, bool wantsAddress) {
    if (wantsAddress) return Reply({{"data", {{"url", person.avatarUrl}}}});
    return {.picture = Sprite::Find(person.avatarUrl.substr(std::string_view(PlayerAccount::kArtScheme).size()))};
}

}  // namespace

std::vector<Friend> LocalSocialGraph::Friends() { return Data().Require("friends").As<std::vector<Friend>>(); }

// A query is "/ID" or "/ID/EDGE", with options after a question mark.
SocialResult LocalSocialGraph::Answer(const PlayerAccount& player, SocialNetwork::Method method,
                                      std::string_view query) {
    // "/me/friends?limit=5" gives the path "me/friends", the id "me" and the edge "/friends";
    // "/me" leaves the edge empty. The query must not be empty, or the second substr throws.
    const std::string_view path = query.substr(0, query.find('?')).substr(1);
    const std::string id(path.substr(0, path.find('/')));
    const std::string_view edge = path.substr(id.size());
    // Here the id is a request's, so this has to come before the search for a person.
    if (method == SocialNetwork::Method::Delete) return DeleteRequest(player, id);

    const std::optional<PlayerAccount> person = id == "me" || id == player.id ? player : FindFriend(id);
    if (!person) return {.error = "There is no such user"};
    // Requests and friends are the same whoever the id names; it only has to be a known person.
    if (edge == "/apprequests") return ListRequests(player);
    if (edge == "/friends") return ListFriends();
    if (edge == "/picture") return Picture(*person, query.find("redirect=false") != std::string_view::npos);
    if (!edge.empty()) return {.error = "There is no such query"};
    // Without a space, find gives npos and the whole name is used.
    const std::string firstName = person->name.substr(0, person->name.find(' '));
    return Reply({{"id", person->id}, {"name", person->name}, {"first_name", firstName}});
}
