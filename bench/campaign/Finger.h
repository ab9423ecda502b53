// Works the menus as a player does: it taps only what is uncovered, and first deals with whatever has come up in front,
// be it a reward, an advert or the guide. Targets are the driver's object paths.
#pragma once

#include <functional>
#include <string>

class Driver;

class Finger {
public:
    explicit Finger(Driver& driver) : driver(driver) {}

    // Runs lines of a driver script.
    void Play(const std::string& script);
    // Waits until the target can be tapped, going back a screen when it is not on this one. Throws if it never can.
    void Reach(const std::string& path);
    void Press(const std::string& path);
    // For a tap that a popup may take instead.
    void PressUntil(const std::string& path, const std::function<bool()>& hasWorked);
    // Presses a button that leads to the screen with `landmark` on it.
    void Open(const std::string& button, const std::string& landmark);

private:
    bool AnswerPopup();

    Driver& driver;
};
