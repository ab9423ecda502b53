// The popup that lists the requests of the player's friends. No screen of the game opens it; Scenes/Dev/Mailbox does.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Event.h"

class Animator;
class ListAppRequestControler;

class MailBoxManagerController : public Component, private Singleton<MailBoxManagerController> {
    COMPONENT(MailBoxManagerController, Component)

public:
    enum class State { none, show, hide };

    // Made, hidden, under "Canvas" on first use.
    static MailBoxManagerController& Instance();
    // The number of requests that carry an object. Never answers a player who is logged out.
    static void GetCountMail(Callback<int> countMail);

    // It appears once the list has been read.
    void Show();
    bool IsShowing() const { return state != State::none; }
    void Hide();
    // At the end of the hide animation.
    void SeftDestruction() { Reset(); }
    void Reset();

    Event<> onReceivedReward;  // When it starts to hide.

private:
    friend class Singleton<MailBoxManagerController>;

    void OnListLoaded(bool loggedIn);

    Handle<ListAppRequestControler> listAppRequestController;
    Handle<Animator> animator;

    State state = State::none;
};
