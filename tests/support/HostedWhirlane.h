#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

// The bundles this tree builds; LV2 only where JUCE's LV2 hosting is compiled in.
enum class PluginFormat
{
    vst3,
    lv2
};

// A built bundle loaded through JUCE's own plug-in hosting, as a DAW loads it. The host
// also acts as the play head so tempo-synced behaviour can be driven.
class HostedWhirlane : public juce::AudioPlayHead
{
public:
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 256;

    // Scans the bundle; the description is empty when it cannot be read.
    static juce::PluginDescription describeBundle (PluginFormat format = PluginFormat::vst3);

    explicit HostedWhirlane (PluginFormat format = PluginFormat::vst3);
    // Another build's VST3 bundle, to compare two builds in one process.
    explicit HostedWhirlane (const juce::String& vst3BundlePath);

    bool isLoaded() const { return instance != nullptr; }
    const juce::String& getLoadError() const { return loadError; }
    juce::AudioPluginInstance& plugin() { return *instance; }

    // Null when the plug-in does not expose that parameter ID: the ID as the host sees it,
    // which for a VST3 is the number JUCE's wrapper makes of our string ID, not the string.
    juce::AudioProcessorParameter* findParameter (const juce::String& id) const;
    // Null when no parameter has that name.
    juce::AudioProcessorParameter* findParameterNamed (const juce::String& name) const;
    void setParameter (const juce::String& id, float normalisedValue);

    bool setLayout (const juce::AudioChannelSet& in, const juce::AudioChannelSet& out);
    void prepare (double rate = sampleRate, int maximumBlockLength = blockSize);
    void setTempo (double newBpm) { bpm = newBpm; }

    // Runs the buffer through the plug-in in host-sized blocks, in place.
    void process (juce::AudioBuffer<float>& buffer);

    // The plug-in's own state (its getStateInformation block) as this format's host document
    // carries it: inside the VST3 component chunk, or as the LV2 state's string property.
    // Empty when the document holds none.
    juce::MemoryBlock ownState();
    // Restores the plug-in's own state through this format's document, as a host restores
    // a session.
    void restoreOwnState (const juce::MemoryBlock& state);

    juce::Optional<PositionInfo> getPosition() const override;

private:
    void load (juce::AudioPluginFormat& bundleFormat, const juce::String& identifier);

    PluginFormat format;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::String loadError;
    double bpm = 120.0;
    juce::int64 samplePosition = 0;
};
