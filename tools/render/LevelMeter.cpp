/*
 * Accumulates a peak and a sum of squares per channel over the blocks given to add. It also counts
 * non-finite samples and, when enabled, samples beyond full scale. describe turns these totals
 * into a one-line dBFS summary.
 */
#include "tools/render/LevelMeter.h"

#include <cmath>

LevelMeter::LevelMeter (int numChannels, bool clips)
    : peaks ((size_t) numChannels, 0.0f), sumsOfSquares ((size_t) numChannels, 0.0), countsClipping (clips)
{
}

void LevelMeter::add (const juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    for (size_t channel = 0; channel < peaks.size(); ++channel)
    {
        const float* samples = buffer.getReadPointer ((int) channel, startSample);
        for (int n = 0; n < numSamples; ++n)
        {
            // NaN or infinity is counted and left out of the peak and RMS, which it would
            // otherwise spoil.
            if (! std::isfinite (samples[n]))
            {
                ++numNonFinite;
                continue;
            }
            const float magnitude = std::abs (samples[n]);
            peaks[channel] = juce::jmax (peaks[channel], magnitude);
            // Counted per channel: a stereo frame that is over full scale on both sides adds two.
            numClipped += countsClipping && magnitude > 1.0f ? 1 : 0;
            sumsOfSquares[channel] += (double) samples[n] * samples[n];
        }
    }
    // Counted once per block rather than per channel, so this is the frame count that RMS divides
    // by; skipped non-finite samples are still included.
    numSamplesSeen += numSamples;
}

juce::String LevelMeter::describe() const
{
    juce::StringArray channels;
    for (size_t channel = 0; channel < peaks.size(); ++channel)
    {
        const double rms = numSamplesSeen > 0 ? std::sqrt (sumsOfSquares[channel] / (double) numSamplesSeen) : 0.0;
        channels.add ("ch" + juce::String ((int) channel + 1) + " peak " + decibels (peaks[channel]) + " dBFS rms " + decibels (rms)
                      + " dBFS");
    }

    auto text = channels.joinIntoString (", ");
    if (numNonFinite > 0)
        text << " (" << numNonFinite << " non-finite samples)";
    if (numClipped > 0)
        text << " (" << numClipped << " samples clipped at full scale)";
    return text;
}

juce::String LevelMeter::decibels (double gain)
{
    // Converts amplitude to dB: 0.5 gives -6.02, and zero gives -inf.
    return gain > 0.0 ? juce::String (20.0 * std::log10 (gain), 2) : juce::String ("-inf");
}
