/*
 * Keeps one shared record of the game area's size, display mode and quit flag. Requests go to the
 * installed driver's callbacks if it has them, and otherwise change the record directly.
 */
#include "engine/platform/Screen.h"

namespace engine {
namespace {

struct State {
    int width = 1920;
    int height = 1080;
    bool fullScreen = false;
    bool quit = false;
    Screen::Driver driver;
};

// Built on first use, so it is ready even for calls made while other statics are being
// initialised.
State& S() {
    static State s;
    return s;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
bool Screen::fullScreen() { return S().fullScreen; }

std::vector<Resolution> Screen::resolutions() {
    if (S().driver.resolutions) return S().driver.resolutions();
    return {{1920, 1080}, {1600, 900}, {1280, 720}};
}

// With a driver callback nothing is stored here: the getters keep their old values until
// SetCurrent is called.
void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (S().driver.setResolution) S().driver.setResolution(width, height, fullScreen);
    else SetCurrent(width, height, fullScreen);
}

void Screen::SetFullScreen(bool fullScreen) { SetResolution(S().width, S().height, fullScreen); }
void Screen::Quit() { S().quit = true; }
bool Screen::quitRequested() { return S().quit; }
void Screen::SetDriver(Driver driver) { S().driver = std::move(driver); }

void Screen::SetCurrent(int width, int height, bool fullScreen) {
    S().width = width;
    S().height = height;
    S().fullScreen = fullScreen;
}

void Screen::ClearQuit() { S().quit = false; }

}  // namespace engine
