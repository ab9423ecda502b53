/*
 * Chooses the canvas's scaling first and fits the panel a frame later, because the panel's height
 * in canvas units depends on that scaling.
 */
#include "core/screen/CanvasIphoneXSupport.h"

#include "core/screen/ScreenShape.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Registration.h"
#include "platform/Device.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(CanvasIphoneXSupport, FIELDS(canvasScaler, panelSafeArea));

Routine CanvasIphoneXSupport::Adapt() {
    if (canvasScaler) canvasScaler->matchWidthOrHeight = IsTallScreen() ? 0 : 1;
    co_await NextFrame();
    UpdateSafeArea();
}

void CanvasIphoneXSupport::UpdateSafeArea() {
    if (!panelSafeArea) return;
    // Undoes earlier offsets, so that the height read below is the full one and a repeated call
    // does not shrink the panel further.
    panelSafeArea->FillParent();
    if (!IsTallScreen() || !Platform::Get().device->HasScreenInsets()) return;

    const Rect safe = SafeAreaBinding::GetSafeArea();
    const float height = panelSafeArea->GetHeight();
    const float unitsPerPixel = height / Screen::Size().y;
    // For a panel 1920 high on 2400 pixels, a unit factor of 0.8, a safe area from 100 to 2300
    // would give offsets of 80 and -80; the whole screen gives 0 and 0.
    panelSafeArea->SetOffsets({0, safe.y * unitsPerPixel}, {0, (safe.y + safe.height) * unitsPerPixel - height});
    StatusBarManager::Show(true);
}
