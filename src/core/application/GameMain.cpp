/*
 * Turns a page id into a scene load.
 */
#include "core/application/GameMain.h"

#include "core/Constant.h"
#include "engine/scene/Scenes.h"

void GameMain::ChangePage(PageID id) {
    if (id == PageID::GamePlay) Scenes::Load(Constant::kSceneGamePlay);
}
