#pragma once

#include <functional>

#include <juce_audio_processors/juce_audio_processors.h>

#include "plugin/SwitchParameter.h"

// Binds one editor control to one host parameter and brackets every write with the change
// gestures from which hosts record touch and latch automation and build undo steps. A
// slider's drag is one gesture (JUCE reports a double-click, an Alt-click and each wheel
// step as a short drag too); any other write, a click or a key, is a gesture of its own.
// Destroying the binding detaches it from the control and ends a gesture still open, as
// when the window closes in the middle of a drag.
class GestureBinding : private juce::Slider::Listener, private juce::Button::Listener
{
public:
    GestureBinding (juce::Slider& slider, juce::AudioParameterFloat& parameter);
    // For a slider whose value is not the parameter's own (write converts it).
    GestureBinding (juce::Slider& slider, juce::AudioProcessorParameter& parameter, std::function<void (double)> write);
    // Writes the button's toggle state on every click.
    GestureBinding (juce::Button& button, SwitchParameter& parameter);
    ~GestureBinding() override;

private:
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;

    void writeInGesture();

    juce::Component::SafePointer<juce::Slider> slider;
    juce::Component::SafePointer<juce::Button> button;
    juce::AudioProcessorParameter& parameter;
    // Writes the control's current value to the parameter.
    std::function<void()> writeControlValue;
    // Drags can nest: JUCE reports a double-click inside the drag its mouse press started.
    int openDrags = 0;

    JUCE_DECLARE_NON_COPYABLE (GestureBinding)
};
