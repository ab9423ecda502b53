#include "ui/navigation/ClosablePanel.h"

#include "core/application/ApplicationManager.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ClosablePanel, ACTIONS(OnButtonCloseClicked));

void ClosablePanel::PanelWillAppear() {
    PanelController::PanelWillAppear();
    ApplicationManager::RemoveBackKeyHandler({this, &Self::OnButtonCloseClicked});
    // A child that is still presented, on the way back from a shop, is in front and keeps the key.
    if (!presentedPanel) ApplicationManager::RegisterBackKeyHandler({this, &Self::OnButtonCloseClicked});
}

void ClosablePanel::PanelDidDisappear() {
    PanelController::PanelDidDisappear();
    ApplicationManager::RemoveBackKeyHandler({this, &Self::OnButtonCloseClicked});
}

void ClosablePanel::OnButtonCloseClicked() {
    if (isTransitioning) return;
    GoBack();
    OnClosing();
}
