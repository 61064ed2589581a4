// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The window needs a display. Without one Qt ends the program with an abort
// and a hint to reinstall it; these turn that into one line that says what
// is missing, and exit status 1.

// Why no window can open, when that is plain before trying: on a system
// whose desktop is X11 or Wayland, no platform is chosen (-platform or
// QT_QPA_PLATFORM) and neither DISPLAY nor WAYLAND_DISPLAY is set. Empty
// when a window may open, and always on Windows and macOS.
std::string MissingDisplay(int argc, char **argv);

// Held while the application object is made. Qt's messages from that time
// are kept back; if the platform plugin cannot start (the X server does not
// answer, say) the program prints one line naming the display and exits
// with status 1, and otherwise the kept messages are passed on as they came.
class TPlatformStartGuard
{
public:
    TPlatformStartGuard();
    ~TPlatformStartGuard();

    TPlatformStartGuard(const TPlatformStartGuard &) = delete;
    TPlatformStartGuard &operator=(const TPlatformStartGuard &) = delete;
};
