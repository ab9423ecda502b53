// Downloads players' pictures and keeps them for the rest of the run. One download serves all who ask for an address,
// and a list row that is reused can withdraw its callback. Screens reach it through WebserviceHelper. Pictures are
// decoded off the frame loop (PictureDecoder), and one that states a size beyond reason is refused unread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "platform/HttpClient.h"

struct WebserviceImageCallbackItem {
    Handle<const Trackable> target;
    std::string imageUrl;
    Callback<Sprite> callback;
};

class WebserviceImageLoader : public Trackable {
public:
    // Calls back at once with a stored picture, later with a downloaded one or a null sprite, and never for an empty
    // address. Returns the download if this call started one.
    Handle<HttpRequest> LoadImage(const std::string& uri, Callback<Sprite> onFinished, const Trackable* target);

    void SaveCallBack(const std::string& uri, Callback<Sprite> onFinished, const Trackable* target);
    void InvokeCallBack(const std::string& uri, const Sprite& texture);
    // The download goes on. Without a target nothing is withdrawn.
    void DeleteCallBack(const std::string& uri, const Trackable* target);
    void DeleteCallBack(const std::string& uri);
    // Also aborts the downloads and drops the pictures that are being decoded.
    void ClearCallback();

    void StoreImage(const std::string& uri, Sprite image) { imageStore[uri] = std::move(image); }
    Sprite GetImageFromStore(const std::string& uri) const;
    void DeleteImage(const std::string& uri) { imageStore.erase(uri); }
    void ClearStore() { imageStore.clear(); }

private:
    void OnDownloaded(const std::string& uri, const HttpResponse& response);
    void OnDecoded(const std::string& uri, const Sprite& picture);

    std::map<std::string, Sprite> imageStore;
    std::vector<WebserviceImageCallbackItem> callbacks;
    std::map<std::string, Handle<HttpRequest>> currentLoadingRequests;  // By address.
    // By address, from the download's end until its picture has been handed out. The handle reads as absent once the
    // decoder has dropped the picture, as happens when the world is emptied.
    std::map<std::string, Handle<const Trackable>> currentDecodings;
    std::unique_ptr<Trackable> decodes = std::make_unique<Trackable>();  // The owner of the decoder's answers.
};
