/*
 * Switches the image beside it from one address to the next. Show withdraws the callback for the
 * old address, puts up the default and then asks WebserviceHelper for the new picture, which
 * arrives through OnPicture.
 */
#include "services/pictures/PilotPicture.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Registration.h"
#include "services/scores/WebserviceHelper.h"

REGISTER_COMPONENT(PilotPicture, FIELDS(defaultAvatar));

void PilotPicture::Show(const std::string& address) {
    WebserviceHelper& service = WebserviceHelper::Instance();
    if (!shownAddress.empty()) service.DeleteImageOnFinishedAction(shownAddress, this);
    shownAddress = address;
    // Has to come before GetImage: a picture that is already stored can be delivered during that
    // call, and the default would then cover it.
    OnPicture({});
    if (!address.empty()) service.GetImage(address, this, {this, &Self::OnPicture});
}

void PilotPicture::OnPicture(Sprite picture) { Require<Image>().sprite = picture ? picture : defaultAvatar; }
