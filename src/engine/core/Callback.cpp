/*
 * Makes the shared owner on first use and never deletes it, so callbacks can still refer to it
 * during exit.
 */
#include "engine/core/Callback.h"

const Trackable* ProcessOwner() {
    static const Trackable* owner = new Trackable;
    return owner;
}
