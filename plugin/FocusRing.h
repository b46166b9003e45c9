#pragma once

#include <Tavori_gui/Tavori_gui.h>

// The keyboard focus mark of an editor: a ring around whichever of its controls has the
// keyboard focus. It shows once the keyboard is in use and hides on a mouse press, so
// neither opening the window (which focuses its first control) nor clicking a control
// leaves a ring behind for mouse users.
class FocusRing : private juce::FocusChangeListener, private juce::MouseListener
{
public:
    explicit FocusRing (juce::Component& editorToMark);
    ~FocusRing() override;

    // The editor calls this for every key press that reaches it.
    void keyboardUsed();

    // Drawn over the editor's children, in editor pixels.
    void paint (juce::Graphics&, Tavori::LookAndFeel&) const;

    // The marked control, or null while no ring shows.
    juce::Component* markedComponent() const;

private:
    void globalFocusChanged (juce::Component*) override;
    void mouseDown (const juce::MouseEvent&) override;
    void show (bool shouldShow);

    juce::Component& editor;
    bool shown = false;

    JUCE_DECLARE_NON_COPYABLE (FocusRing)
};
