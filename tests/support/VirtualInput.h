#pragma once

#include <juce_graphics/juce_graphics.h>

// Real pointer and key input on the test's X display through its XTEST extension. A hosted
// plug-in's window belongs to the plug-in's own copy of JUCE, out of the test's reach: this
// way it gets the same events a user's mouse would give it. Every call flushes; the caller
// runs the message loop for the plug-in to handle them.
class VirtualInput
{
public:
    VirtualInput();
    ~VirtualInput();

    bool isAvailable() const { return display != nullptr; }

    void moveTo (juce::Point<int> screenPosition);
    void pressButton();
    void releaseButton();
    // One notch, away from the user (up) or towards the user.
    void turnWheel (bool up);
    void holdAlt (bool held);

    enum class Key
    {
        up,
        tab,
        space
    };
    // Pressed and released, to whichever window has the keyboard focus.
    void tapKey (Key key);

private:
    void button (unsigned int number, bool pressed);

    struct _XDisplay* display = nullptr;

    JUCE_DECLARE_NON_COPYABLE (VirtualInput)
};
