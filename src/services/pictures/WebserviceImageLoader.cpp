#include "services/pictures/WebserviceImageLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/render/art/Bitmap.h"
#include "engine/render/art/PictureDecoder.h"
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

// An avatar is shown at most some 200 pixels a side and kept at no more than 256 (below). A picture of up to four times
// that is worth decoding, which leaves room for the sizes that avatars usually come in; anything larger only costs: a
// picture of 4096 pixels a side is 64 MB once decoded. The bound in bytes lets in an 8-bit picture of the largest size
// however little it compresses (4 bytes a pixel, and a little for the file's own structure), but no file that has been
// padded around a small one.
constexpr int kLargestSide = 1024;
constexpr std::size_t kLargestFile = 4 * kLargestSide * kLargestSide + (256 << 10);
// The cache keeps everything, so large pictures are shrunk to this.
constexpr int kKeptSide = 256;

// Why the downloaded file is not worth decoding; empty when it is. Never SVG, whose reader is meant for the game's own
// art.
std::string Refusal(const HttpResponse& response) {
    if (!response.Arrived()) return response.failure;
    if (response.body.size() > kLargestFile)
        return fmt::format("a picture of {} bytes is too large", response.body.size());
    const std::optional<PixelSize> size = Bitmap::StatedSize(response.body);
    if (!size) return "not a PNG or JPEG picture";
    if (std::max(size->width, size->height) > kLargestSide)
        return fmt::format("a picture of {}x{} pixels is too large", size->width, size->height);
    return {};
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
    if (download || currentDecodings[uri]) return {};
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
    currentDecodings.clear();
    decodes = std::make_unique<Trackable>();
    for (const auto& [uri, request] : std::exchange(currentLoadingRequests, {})) {
        if (request) request->Abort();
    }
}

Sprite WebserviceImageLoader::GetImageFromStore(const std::string& uri) const {
    const auto found = imageStore.find(uri);
    return found == imageStore.end() ? Sprite{} : found->second;
}

void WebserviceImageLoader::OnDownloaded(const std::string& uri, const HttpResponse& response) {
    currentLoadingRequests.erase(uri);
    if (const std::string refusal = Refusal(response); !refusal.empty()) {
        Log::Info("Response is not valid:{}", refusal);
        return OnDecoded(uri, {});
    }
    // It lasts as long as the decoder keeps the callback.
    const auto decoding = std::make_shared<Trackable>();
    currentDecodings[uri] = decoding.get();
    PictureDecoder::Decode(response.body, kKeptSide, {decodes.get(), [this, uri, decoding](Sprite picture) {
                                                          if (!picture)
                                                              Log::Info("Response is not valid:a broken picture");
                                                          OnDecoded(uri, picture);
                                                      }});
}

void WebserviceImageLoader::OnDecoded(const std::string& uri, const Sprite& picture) {
    if (picture) StoreImage(uri, picture);
    currentDecodings.erase(uri);
    InvokeCallBack(uri, picture);
}
