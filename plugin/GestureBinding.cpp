/*
 * Each constructor stores how its control's value reaches the parameter in writeControlValue and
 * registers as the control's listener. Slider drag callbacks count open drags and open one host
 * gesture around the outermost drag. Every value change or click goes through writeInGesture.
 */
#include "plugin/GestureBinding.h"

GestureBinding::GestureBinding (juce::Slider& s, juce::AudioParameterFloat& p)
    : GestureBinding (s, p, [&p] (double value) { p = (float) value; })
{
}

GestureBinding::GestureBinding (juce::Slider& s, juce::AudioProcessorParameter& p, std::function<void (double)> write)
    : slider (&s), parameter (p), writeControlValue ([&s, write = std::move (write)] { write (s.getValue()); })
{
    s.addListener (this);
}

GestureBinding::GestureBinding (juce::Button& b, SwitchParameter& p)
    : button (&b), parameter (p), writeControlValue ([&b, &p] { p = b.getToggleState(); })
{
    b.addListener (this);
}

GestureBinding::~GestureBinding()
{
    if (slider != nullptr)
        slider->removeListener (this);
    if (button != nullptr)
        button->removeListener (this);
    if (openDrags > 0)
        parameter.endChangeGesture();
}

void GestureBinding::sliderDragStarted (juce::Slider*)
{
    if (openDrags++ == 0)
        parameter.beginChangeGesture();
}

void GestureBinding::sliderDragEnded (juce::Slider*)
{
    // The guard stops an end without a matching start from pushing the count below zero or ending
    // a gesture never begun.
    if (openDrags > 0 && --openDrags == 0)
        parameter.endChangeGesture();
}

void GestureBinding::sliderValueChanged (juce::Slider*)
{
    writeInGesture();
}

void GestureBinding::buttonClicked (juce::Button*)
{
    writeInGesture();
}

void GestureBinding::writeInGesture()
{
    // Inside an open drag the write joins that drag's gesture; otherwise a single write gets its
    // own begin and end pair.
    if (openDrags > 0)
    {
        writeControlValue();
        return;
    }

    parameter.beginChangeGesture();
    writeControlValue();
    parameter.endChangeGesture();
}
