/*
 * Starts an Xvfb server as a child process, reads the display number it prints and turns that into
 * the name clients need, then stops the server on destruction.
 */
#include "tests/app/VirtualDisplay.h"

#include <signal.h>
#include <unistd.h>

#include <cctype>

namespace testing_support {

VirtualDisplay::~VirtualDisplay() {
    // The name is set as the last step of Start, so a display that never came up sends no signal.
    if (!name_.empty()) {
        server_.Signal(SIGTERM);
        server_.Wait();
    }
}

bool VirtualDisplay::Start(std::string& error) {
    const std::string xvfb = "/usr/bin/Xvfb";
    if (access(xvfb.c_str(), X_OK) != 0) {
        error = "Xvfb is not installed (Debian package xvfb, see scripts/deps.sh)";
        return false;
    }
    // -displayfd 1: Xvfb chooses a free display and prints its number once it accepts clients.
    if (!server_.Start(
            {xvfb, "-displayfd", "1", "-screen", "0", "1280x1280x24", "-nolisten", "tcp", "-noreset"}, {},
            true)) {
        error = "Xvfb could not be started";
        return false;
    }
    // The newline ends the number, so waiting for it keeps a half-printed one from being read.
    if (!server_.WaitForLine("\n")) {
        error = "Xvfb ended without naming a display: " + server_.Output();
        return false;
    }
    std::string number;
    const std::string firstLine = server_.Output().substr(0, server_.Output().find('\n'));
    // Only digits are kept: a line "99" gives ":99".
    for (char c : firstLine)
        if (std::isdigit(static_cast<unsigned char>(c))) number += c;
    if (number.empty()) {
        error = "Xvfb printed no display number: " + server_.Output();
        return false;
    }
    name_ = ":" + number;
    return true;
}

}  // namespace testing_support
