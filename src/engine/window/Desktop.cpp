/*
 * Passes the address to SDL and returns SDL's error text on failure.
 */
#include "engine/window/Desktop.h"

#include <SDL.h>

std::string Desktop::OpenAddress(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0 ? std::string() : std::string(SDL_GetError());
}
