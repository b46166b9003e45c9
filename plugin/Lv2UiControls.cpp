/*
 * Listens to the processor. For a change made on the message thread, it converts the parameter's
 * current value to its port value and writes it through the host callback, unless it equals the
 * value the host last reported. Gesture begin and end become touch calls through grab, which keeps
 * each port's grabbed state. hostValue records what the host reports, so a value the host sent is
 * not echoed back.
 */
#include "plugin/Lv2UiControls.h"

#include <cmath>
#include <limits>

#include "plugin/Lv2ControlPorts.h"

Lv2UiControls::Lv2UiControls (juce::AudioProcessor& processorToFollow, uint32_t firstPortIndex, Write writeToHost, Touch touchHost)
    : processor (processorToFollow), first (firstPortIndex), write (std::move (writeToHost)), touch (std::move (touchHost)),
      known ((size_t) processor.getParameters().size(), std::numeric_limits<float>::quiet_NaN()), grabbed (known.size(), false)
{
    processor.addListener (this);
}

Lv2UiControls::~Lv2UiControls()
{
    processor.removeListener (this);
    // Releases every port still grabbed; grab skips ports already released.
    for (int index = 0; isOurs (index); ++index)
        grab (index, false);
}

void Lv2UiControls::hostValue (uint32_t port, float value)
{
    if (port >= first && port - first < known.size())
        known[port - first] = value;
}

bool Lv2UiControls::fromTheWindow()
{
    return juce::MessageManager::existsAndIsCurrentThread();
}

void Lv2UiControls::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float)
{
    if (! isOurs (index) || ! fromTheWindow())
        return;

    // What the parameter holds once it took the value (a switch rounds), as the port carries it.
    const auto& parameter = *processor.getParameters()[index];
    const float value = Lv2ControlPorts::toPort (parameter, parameter.getValue());
    // Equal to what the host last reported or was last sent, so nothing is written.
    if (value == known[(size_t) index])
        return;
    known[(size_t) index] = value;
    write (first + (uint32_t) index, value);
}

void Lv2UiControls::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    if (isOurs (index) && fromTheWindow())
        grab (index, true);
}

void Lv2UiControls::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    if (isOurs (index) && fromTheWindow())
        grab (index, false);
}

// Only a change of state reaches the host, so its gestures always pair up.
void Lv2UiControls::grab (int index, bool on)
{
    if (grabbed[(size_t) index] == on)
        return;
    grabbed[(size_t) index] = on;
    if (touch)
        touch (first + (uint32_t) index, on);
}
