/*
 * Sends synthetic pointer and key events through XTEST to the X server named by DISPLAY, over one
 * connection per object that is closed on destruction; each event is followed by XSync, so the
 * server has handled it before the call returns.
 */
#include "tests/support/VirtualInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

VirtualInput::VirtualInput()
{
    display = XOpenDisplay (nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    // Without the XTEST extension the connection is closed and display left null, which
    // isAvailable reports.
    if (display != nullptr && ! XTestQueryExtension (display, &event, &error, &major, &minor))
    {
        XCloseDisplay (display);
        display = nullptr;
    }
}

VirtualInput::~VirtualInput()
{
    if (display != nullptr)
        XCloseDisplay (display);
}

void VirtualInput::moveTo (juce::Point<int> screenPosition)
{
    // Screen -1 means the current screen; CurrentTime sends the event without delay.
    XTestFakeMotionEvent (display, -1, screenPosition.x, screenPosition.y, CurrentTime);
    XSync (display, False);
}

void VirtualInput::pressButton()
{
    button (Button1, true);
}

void VirtualInput::releaseButton()
{
    button (Button1, false);
}

void VirtualInput::turnWheel (bool up)
{
    // X reports wheel notches as clicks of button 4 (up) and button 5 (down).
    button (up ? Button4 : Button5, true);
    button (up ? Button4 : Button5, false);
}

void VirtualInput::holdAlt (bool held)
{
    XTestFakeKeyEvent (display, XKeysymToKeycode (display, XK_Alt_L), held ? True : False, CurrentTime);
    XSync (display, False);
}

void VirtualInput::tapKey (Key key)
{
    const auto symbol = key == Key::up ? XK_Up : key == Key::tab ? XK_Tab : XK_space;
    const auto code = XKeysymToKeycode (display, symbol);
    XTestFakeKeyEvent (display, code, True, CurrentTime);
    XTestFakeKeyEvent (display, code, False, CurrentTime);
    XSync (display, False);
}

void VirtualInput::button (unsigned int number, bool pressed)
{
    XTestFakeButtonEvent (display, number, pressed ? True : False, CurrentTime);
    XSync (display, False);
}
