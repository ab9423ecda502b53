// What the desktop around the window offers the game: for now, handing an address to the player's browser.
#pragma once

#include <string>

class Desktop {
public:
    // Asks the desktop to open the address in its browser. Empty when that worked, or else why not.
    static std::string OpenAddress(const std::string& address);
};
