/*
 * Asks for the address of a 128 pixel wide picture whenever one is due, and hands it to
 * AccountPicture under the application manager, which need not share this component's scene.
 */
#include "services/social/SocialPicture.h"

#include "core/application/AccountPicture.h"
#include "core/application/ApplicationManager.h"
#include "engine/scene/Registration.h"
#include "services/social/FacebookAPI.h"

REGISTER_COMPONENT(SocialPicture);

namespace {
constexpr int kAvatarWidth = 128;
}

void SocialPicture::Refresh(const std::string& userId) {
    FacebookAPI::LoadAvatar(userId, kAvatarWidth, {ApplicationManager::instance(), AccountPicture::Store});
}

void SocialPicture::OnWake() {
    AccountPicture::onSocialPictureDue.Add({this, [] { Refresh(); }});
}
