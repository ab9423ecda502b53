/*
 * Turns the ship and drone types of a board entry into sprites, by looking up each one's
 * configuration and reading the art from its template.
 */
#include "meta/league/board/LineUpView.h"

#include "data/config/Zorv_GameInfomation.h"
#include "data/records/WSLeaderboardItem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(LineUpView, FIELDS(ship, leftDrone, rightDrone));

namespace {

// The whole of the art that a ship's or drone's template is put together from.
template <class Info>
Sprite PictureOf(const Info* info) {
    if (!info || !info->objectTemplate) return {};
    const SceneObject* art = info->objectTemplate.Prototype().FindDescendant("Art");
    const SpriteRenderer* part = art ? art->GetInChildren<SpriteRenderer>() : nullptr;
    if (!part) return {};
    // A part named "hull#2" leads to the sprite "hull". Without a '#', find gives npos and substr
    // keeps the whole name.
    const std::string& name = part->sprite.Name();
    return Sprite::Find(name.substr(0, name.find('#')));
}

}  // namespace

void LineUpView::Show(const WSLeaderboardItem& team) {
    ship->sprite = PictureOf(GameInfo().GetShipInfo(team.shipType));
    leftDrone->sprite = PictureOf(GameInfo().GetPetInfo(team.leftDroneType));
    rightDrone->sprite = PictureOf(GameInfo().GetPetInfo(team.rightDroneType));
}
