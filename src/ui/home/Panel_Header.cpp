/*
 * Copies the user's data from the profile into the header and fetches the avatar, which arrives
 * later through a callback.
 */
#include "ui/home/Panel_Header.h"

#include "data/DataManager.h"
#include "data/records/Zorv_UserData.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "services/scores/WebserviceHelper.h"

REGISTER_COMPONENT(Panel_Header,
                   FIELDS(textUserName, sliderUserExp, imageUserAvatar, textureDefaultAvatar, textUserLevel));

void Panel_Header::Refresh() {
    const Zorv_UserData& dataUser = Profile().userData();
    textUserName->text = dataUser.myName;
    textUserLevel->text = fmt::format("Level {0}", dataUser.level);
    // The maximum goes in first, so that the experience is set against the current level's range.
    sliderUserExp->maxValue = dataUser.maxExp();
    sliderUserExp->SetValue(dataUser.exp);

    // Shown until the picture arrives, and kept if there is no address or the callback brings an
    // empty sprite.
    imageUserAvatar->sprite = textureDefaultAvatar;
    if (!dataUser.avatarUrl.empty()) {
        WebserviceHelper::Instance().GetImage(dataUser.avatarUrl, this, {this, &Self::OnLoadedAvatar});
    }
}

void Panel_Header::OnLoadedAvatar(Sprite texture) {
    imageUserAvatar->sprite = texture ? texture : textureDefaultAvatar;
}
