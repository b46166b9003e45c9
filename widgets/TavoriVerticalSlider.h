#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <Tavori_gui/Tavori_gui.h>

// A vertical fader drawn as a handle bitmap only (the track is part of the artwork).
// Each finished gesture that changed the value is broadcast as a text message naming
// the fader, its old and its new value. It takes keyboard focus: the arrows, Page Up and
// Down, Home and End move it.
class TavoriVerticalSlider : public juce::Slider, public juce::ActionBroadcaster
{
public:
    explicit TavoriVerticalSlider (const juce::String& name);
    ~TavoriVerticalSlider() override;

    void setHandleImage (juce::Image image);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    // What one arrow key and one Page key move the focused fader by.
    virtual Tavori::KeySteps keySteps() const { return {}; }

    virtual void setCurrentHistoryValue();
    virtual void setNewHistoryValue (float value);
    virtual float getHistoryValue();

    // The top edge of the handle for the current value, in component pixels.
    int handleY() const;

private:
    void reportChange (float newValue);

    juce::Image handleImage;
    int handleHeight = 0;
    int handleWidth = 0;
    float historyValue = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavoriVerticalSlider)
};
