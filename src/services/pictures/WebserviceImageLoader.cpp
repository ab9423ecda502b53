#include "services/pictures/WebserviceImageLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/render/art/Bitmap.h"
#include "platform/Platform.h"
#include "platform/ServiceAnswers.h"
#include "platform/SignInProvider.h"
#include "platform/http/WebText.h"

namespace {

// An address comes from another player, so it can name one of the game's avatars and no other file.
Sprite OwnAvatar(std::string_view uri) {
    const std::string prefix = std::string(PlayerAccount::kArtScheme) + "Avatars/";
    constexpr std::size_t kLongestName = 32;
    if (!uri.starts_with(prefix)) return {};
    const std::string_view name = uri.substr(prefix.size());
    if (name.size() > kLongestName || !std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); }))
        return {};
    return Sprite::Find("Avatars/" + std::string(name));
}

// Never SVG, whose reader is meant for the game's own art. The cache keeps everything, so large pictures are shrunk.
Sprite DecodeAvatar(std::string_view bytes) {
    constexpr int kLargestSide = 256;
    std::optional<Bitmap> photo = Bitmap::Decode(bytes);
    if (!photo) return {};
    while (std::max(photo->width, photo->height) > kLargestSide) photo = photo->Halved();
    // Half-transparent pixels come out a little darker, which an avatar can bear.
    return Sprite::FromPixels(photo->width, photo->height, photo->bytes);
}

}  // namespace

Handle<HttpRequest> WebserviceImageLoader::LoadImage(const std::string& uri, Callback<Sprite> onFinished,
                                                     const Trackable* target) {
    if (uri.empty()) return {};
    if (const Sprite own = OwnAvatar(uri)) StoreImage(uri, own);
    if (const Sprite stored = GetImageFromStore(uri)) {
        onFinished(stored);
        return {};
    }

    SaveCallBack(uri, std::move(onFinished), target);
    const HttpClient::Answer finish{this, [this, uri](const HttpResponse& response) { OnDownloaded(uri, response); }};
    if (!WebText::IsWebAddress(uri)) {
        ServiceAnswers::Post(finish, HttpResponse{.failure = "a picture's address must be http or https"});
        return {};
    }
    Handle<HttpRequest>& download = currentLoadingRequests[uri];
    if (download) return {};
    return download = Platform::Get().http->Send({uri}, finish);
}

void WebserviceImageLoader::SaveCallBack(const std::string& uri, Callback<Sprite> onFinished, const Trackable* target) {
    callbacks.push_back({target, uri, std::move(onFinished)});
}

void WebserviceImageLoader::InvokeCallBack(const std::string& uri, const Sprite& texture) {
    // Taken off the list first, so that a callback which asks again is not dropped with them.
    const std::vector<WebserviceImageCallbackItem> waiting = callbacks;
    DeleteCallBack(uri);
    for (const WebserviceImageCallbackItem& item : waiting) {
        if (item.imageUrl == uri) item.callback(texture);
    }
}

void WebserviceImageLoader::DeleteCallBack(const std::string& uri, const Trackable* target) {
    if (!target) return;
    std::erase_if(callbacks, [&](const auto& item) { return item.imageUrl == uri && item.target == target; });
}

void WebserviceImageLoader::DeleteCallBack(const std::string& uri) {
    std::erase_if(callbacks, [&](const auto& item) { return item.imageUrl == uri; });
}

void WebserviceImageLoader::ClearCallback() {
    callbacks.clear();
    for (const auto& [uri, request] : std::exchange(currentLoadingRequests, {})) {
        if (request) request->Abort();
    }
}

Sprite WebserviceImageLoader::GetImageFromStore(const std::string& uri) const {
    const auto found = imageStore.find(uri);
    return found == imageStore.end() ? Sprite{} : found->second;
}

void WebserviceImageLoader::OnDownloaded(const std::string& uri, const HttpResponse& response) {
    const Sprite picture = DecodeAvatar(response.body);
    if (picture) {
        StoreImage(uri, picture);
    } else {
        Log::Info("Response is not valid:{}", response.Arrived() ? "not a PNG or JPEG picture" : response.failure);
    }
    currentLoadingRequests.erase(uri);
    InvokeCallBack(uri, picture);
}
