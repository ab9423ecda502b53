// The overlay that blocks touches and the back key while a login, a purchase or a transfer runs. It outlives scenes.
#pragma once

#include "core/Singleton.h"

class LoadingCanvas : public Component, private Singleton<LoadingCanvas> {
    COMPONENT(LoadingCanvas, Component)

public:
    // Made, hidden, on first use. Absent, after an error in the log, when the panel catalogue lacks it.
    static Handle<LoadingCanvas> Instance();
    // Asks without making one.
    static bool IsAnyShowing();

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsShowing() const { return IsActive(); }

private:
    friend class Singleton<LoadingCanvas>;
};
