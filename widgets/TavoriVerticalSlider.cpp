/*
 * A vertical fader over 0 to 1 that paints only its handle image. On each mouse press it saves the
 * current value as the history value. On release or double-click, if the value differs from that
 * history value, it broadcasts an action message with the old and new values and updates the
 * history. Keyboard and accessibility steps come from keySteps, which subclasses override.
 */
#include "widgets/TavoriVerticalSlider.h"

TavoriVerticalSlider::TavoriVerticalSlider (const juce::String& name) : juce::Slider (name)
{
    setTextBoxStyle (NoTextBox, true, 0, 0);
    setRange (0.0, 1.0, 0.00001);
    setSliderStyle (LinearVertical);
    setWantsKeyboardFocus (true);
}

TavoriVerticalSlider::~TavoriVerticalSlider() = default;

void TavoriVerticalSlider::setHandleImage (juce::Image image)
{
    handleImage = image;
    if (handleImage.isValid())
    {
        handleHeight = handleImage.getHeight();
        handleWidth = handleImage.getWidth();
    }
    repaint();
}

void TavoriVerticalSlider::mouseDown (const juce::MouseEvent& e)
{
    // Taken before the base class handles the press, so the history value holds the value from
    // before any drag.
    setCurrentHistoryValue();
    juce::Slider::mouseDown (e);
}

void TavoriVerticalSlider::mouseUp (const juce::MouseEvent& e)
{
    const auto current = (float) getValue();
    if (historyValue != current)
        reportChange (current);
    juce::Slider::mouseUp (e);
}

void TavoriVerticalSlider::mouseDoubleClick (const juce::MouseEvent& e)
{
    // Compares the value the double-click resets to against the history value saved by this
    // click's mouseDown. The change is reported before the base class applies the reset.
    const auto returnValue = (float) getDoubleClickReturnValue();
    if (historyValue != returnValue)
        reportChange (returnValue);
    juce::Slider::mouseDoubleClick (e);
}

void TavoriVerticalSlider::reportChange (float newValue)
{
    const auto message = "TavoriVerticalSlider paramName:" + getName() + " oldValue:" + juce::String (historyValue, 5)
        + " curValue:" + juce::String (newValue, 5);
    // Updated before sending, so that the next gesture is compared against the value just
    // reported.
    historyValue = newValue;
    sendActionMessage (message);
}

int TavoriVerticalSlider::handleY() const
{
    // With a height of 200, a 20-pixel handle and a value of 0.25, the handle top is
    // roundToInt(180 × 0.75) = 135. A value of 1 puts the handle at the top and a value of 0 at
    // 180.
    return juce::roundToInt ((getHeight() - handleImage.getHeight()) * (1.0 - getValue()));
}

void TavoriVerticalSlider::paint (juce::Graphics& g)
{
    if (! handleImage.isValid())
        return;
    g.drawImage (handleImage, 0, handleY(), handleWidth, handleHeight, 0, 0, handleWidth, handleHeight);
}

bool TavoriVerticalSlider::keyPressed (const juce::KeyPress& key)
{
    // The custom step movement is tried first, and the key falls back to Slider's own handling
    // only if that movement does not take it.
    return Tavori::moveSliderByKey (*this, key, keySteps()) || juce::Slider::keyPressed (key);
}

std::unique_ptr<juce::AccessibilityHandler> TavoriVerticalSlider::createAccessibilityHandler()
{
    return Tavori::createSliderAccessibilityHandler (*this, keySteps());
}

void TavoriVerticalSlider::setCurrentHistoryValue()
{
    historyValue = (float) getValue();
}

void TavoriVerticalSlider::setNewHistoryValue (float value)
{
    historyValue = value;
}

float TavoriVerticalSlider::getHistoryValue()
{
    return historyValue;
}
