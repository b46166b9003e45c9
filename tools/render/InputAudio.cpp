/*
 * Builds the render's input buffer from either an audio file or a generated test signal. For a
 * file, readFile checks it, decodes all of it into memory, and matches the channel count with
 * fitChannels. It then resamples only when a rate was requested that differs from the file's.
 * Without a file, the rate and duration come from the options or their defaults, and TestSignal
 * fills a buffer of that length. Each failure throws RenderError naming the file.
 */
#include "tools/render/InputAudio.h"

#include <cmath>
#include <limits>

#include "plugin/ReadableFile.h"
#include "tools/render/RenderError.h"
#include "tools/render/TestSignal.h"

InputAudio::InputAudio (const RenderOptions& options)
{
    if (options.hasInputFile())
    {
        readFile (options.input, options.inputChannels(), options.sampleRate);
        return;
    }

    rate = options.sampleRate.value_or (RenderOptions::defaultSampleRate);
    const double seconds = options.seconds.value_or (RenderOptions::defaultSeconds);
    // At least one sample, so a zero or tiny duration still renders; for example 2.5 s at 48000 Hz
    // gives 120000 samples.
    const int length = juce::jmax (1, (int) std::lround (seconds * rate));
    buffer = TestSignal::generate (options.signal, options.inputChannels(), rate, length);
}

void InputAudio::readFile (const juce::File& file, int numChannels, std::optional<int> wantedRate)
{
    if (const auto reason = ReadableFile::problem (file, maxFileSize); reason.isNotEmpty())
        throw RenderError ("--input " + file.getFullPathName() + ": " + reason);

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    if (reader == nullptr)
        throw RenderError ("cannot read input file (not WAV, AIFF or FLAC?): " + file.getFullPathName());
    if (reader->lengthInSamples <= 0 || reader->numChannels == 0)
        throw RenderError ("input file holds no audio: " + file.getFullPathName());
    // The buffer is sized and indexed by int, so longer files are refused rather than cut short by
    // the cast below.
    if (reader->lengthInSamples > std::numeric_limits<int>::max())
        throw RenderError ("input file is too long: " + file.getFullPathName());

    juce::AudioBuffer<float> contents ((int) reader->numChannels, (int) reader->lengthInSamples);
    if (! reader->read (&contents, 0, contents.getNumSamples(), 0, true, true))
        throw RenderError ("cannot read input file: " + file.getFullPathName());

    // With no requested rate the file's own rate, rounded, is kept, so a 44100 Hz file is used as
    // it is.
    rate = wantedRate.value_or ((int) std::lround (reader->sampleRate));
    buffer = fitChannels (contents, numChannels);
    if (rate != reader->sampleRate)
        buffer = resample (buffer, reader->sampleRate, rate);
}

// Mono takes the average of all channels; stereo takes the first two, or one twice.
juce::AudioBuffer<float> InputAudio::fitChannels (const juce::AudioBuffer<float>& source, int numChannels)
{
    const int length = source.getNumSamples();
    const int available = source.getNumChannels();
    juce::AudioBuffer<float> fitted (numChannels, length);
    fitted.clear();

    if (numChannels == 1)
    {
        for (int channel = 0; channel < available; ++channel)
            fitted.addFrom (0, 0, source, channel, 0, length, 1.0f / (float) available);
        return fitted;
    }

    for (int channel = 0; channel < numChannels; ++channel)
        fitted.copyFrom (channel, 0, source, juce::jmin (channel, available - 1), 0, length);
    return fitted;
}

juce::AudioBuffer<float> InputAudio::resample (const juce::AudioBuffer<float>& source, double fromRate, double toRate)
{
    // Input samples consumed per output sample; 48000 to 44100 gives about 1.088.
    const double ratio = fromRate / toRate;
    const int latency = (int) juce::WindowedSincInterpolator::getBaseLatency();
    // The length is chosen so the duration is unchanged: 96000 samples at that ratio give 88200.
    const int length = juce::jmax (1, (int) std::lround (source.getNumSamples() / ratio));

    // Zeros after the end so the interpolator can read past the last sample.
    juce::AudioBuffer<float> padded (source.getNumChannels(), source.getNumSamples() + 2 * latency + (int) std::ceil (ratio) + 4);
    padded.clear();
    juce::AudioBuffer<float> result (source.getNumChannels(), length);
    std::vector<float> discarded ((size_t) latency);

    for (int channel = 0; channel < source.getNumChannels(); ++channel)
    {
        padded.copyFrom (channel, 0, source, channel, 0, source.getNumSamples());
        // A fresh interpolator for each channel, so no history carries over from the previous
        // channel.
        juce::WindowedSincInterpolator interpolator;
        // Feeding the first samples at unity speed uses up the interpolator's delay, so
        // the output starts exactly at the first input sample.
        interpolator.process (1.0, padded.getReadPointer (channel), discarded.data(), latency);
        // Reads about length × ratio samples starting after the warm-up ones; the zero padding
        // covers any read past the source's end.
        interpolator.process (ratio, padded.getReadPointer (channel) + latency, result.getWritePointer (channel), length);
    }
    return result;
}
