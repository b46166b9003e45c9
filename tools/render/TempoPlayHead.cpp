/*
 * Reports a transport fixed at one tempo in 4/4 that is always playing. Its position is a sample
 * counter that the render loop moves forward with advance after each block.
 */
#include "tools/render/TempoPlayHead.h"

#include <cmath>

TempoPlayHead::TempoPlayHead (double bpmToReport, double rate) : bpm (bpmToReport), sampleRate (rate)
{
}

juce::Optional<juce::AudioPlayHead::PositionInfo> TempoPlayHead::getPosition() const
{
    const double seconds = (double) samplePosition / sampleRate;
    const double ppq = seconds * bpm / 60.0;

    PositionInfo info;
    info.setBpm (bpm);
    info.setTimeSignature (TimeSignature { 4, 4 });
    info.setTimeInSamples (samplePosition);
    info.setTimeInSeconds (seconds);
    info.setPpqPosition (ppq);
    // Bars are four quarter notes long. At 120 bpm and 48000 Hz, sample 96000 is 2 s and ppq 4.0,
    // so the bar start is 4.0 and the bar count is 1.
    info.setPpqPositionOfLastBarStart (4.0 * std::floor (ppq / 4.0));
    info.setBarCount ((juce::int64) std::floor (ppq / 4.0));
    info.setIsPlaying (true);
    info.setIsRecording (false);
    info.setIsLooping (false);
    return info;
}

void TempoPlayHead::advance (int numSamples)
{
    samplePosition += numSamples;
}
