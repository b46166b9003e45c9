/*
 * Loads the built plug-in bundle through JUCE's hosting formats and drives it for tests: a VST3 by
 * its bundle path, an LV2 by its URI. After loading, tests set the layout, prepare and process.
 * process cuts the buffer into blockSize pieces and advances samplePosition, from which this
 * object, as the instance's play head, reports a playing 4/4 transport at bpm. ownState and
 * restoreOwnState reach the plug-in's own block inside the host's state document: through
 * Vst3Document for VST3, and through the base64 text of the StateString property for LV2. When no
 * plug-in is found, loadError says so and no instance is created.
 */
#include "tests/support/HostedWhirlane.h"

#include "tests/support/Vst3Document.h"

namespace
{
// A VST3 is found by its bundle's path; an LV2 by its URI, once the folder holding the
// built bundle has been scanned.
struct BundleFormat
{
    std::unique_ptr<juce::AudioPluginFormat> format;
    juce::String identifier;
};

// Without LV2 hosting built in, any format falls back to VST3, and the jassert flags a request for
// another.
BundleFormat formatFor (PluginFormat format)
{
#if JUCE_PLUGINHOST_LV2
    if (format == PluginFormat::lv2)
    {
        auto lv2 = std::make_unique<juce::LV2PluginFormat>();
        const auto folder = juce::File (WHIRLANE_LV2_BUNDLE).getParentDirectory().getFullPathName();
        // The non-recursive scan of the bundle's folder is what lets the format find the bundle by
        // its URI.
        lv2->searchPathsForPlugins (juce::FileSearchPath (folder), false, false);
        return { std::move (lv2), WHIRLANE_LV2_URI };
    }
#else
    jassert (format == PluginFormat::vst3);
#endif
    return { std::make_unique<juce::VST3PluginFormat>(), WHIRLANE_VST3_BUNDLE };
}

// JUCE's LV2 client saves the block base64 in one string property of the LV2 state; the
// range of its text in the document, empty when there is none.
juce::Range<int> lv2StateString (const juce::String& document)
{
    const int property = document.indexOf ("StateString>");
    // If the property ends at index p, start is one past the next quote after p, and end is the
    // quote after that, so the range covers the text between the quotes. With no property, both
    // are -1. With no quote, indexOfChar gives -1 and start becomes 0. Both cases give an empty
    // range.
    const int start = property < 0 ? -1 : document.indexOfChar (property, '"') + 1;
    const int end = start <= 0 ? -1 : document.indexOfChar (start, '"');
    return end < 0 ? juce::Range<int>() : juce::Range<int> (start, end);
}

juce::PluginDescription describe (juce::AudioPluginFormat& format, const juce::String& identifier)
{
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, identifier);
    // Only the first type found is used. An empty description is what tells load that nothing was
    // found.
    return found.isEmpty() ? juce::PluginDescription() : *found.getFirst();
}
} // namespace

juce::PluginDescription HostedWhirlane::describeBundle (PluginFormat format)
{
    const auto bundle = formatFor (format);
    return describe (*bundle.format, bundle.identifier);
}

HostedWhirlane::HostedWhirlane (PluginFormat formatToLoad) : format (formatToLoad)
{
    const auto bundle = formatFor (format);
    load (*bundle.format, bundle.identifier);
}

// A bundle given by path is always VST3, so its state goes through the VST3 envelope.
HostedWhirlane::HostedWhirlane (const juce::String& vst3BundlePath) : format (PluginFormat::vst3)
{
    juce::VST3PluginFormat vst3;
    load (vst3, vst3BundlePath);
}

void HostedWhirlane::load (juce::AudioPluginFormat& bundleFormat, const juce::String& identifier)
{
    const auto description = describe (bundleFormat, identifier);
    if (description.fileOrIdentifier.isEmpty())
    {
        loadError = "no plug-in found for " + identifier;
        return;
    }

    instance = bundleFormat.createInstanceFromDescription (description, sampleRate, blockSize, loadError);
    // Becoming the play head is what lets getPosition feed the plug-in its transport.
    if (instance != nullptr)
        instance->setPlayHead (this);
}

juce::AudioProcessorParameter* HostedWhirlane::findParameter (const juce::String& id) const
{
    // Only parameters that are HostedAudioProcessorParameter can match an ID; others are passed
    // over.
    for (auto* parameter : instance->getParameters())
        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
            if (hosted->getParameterID() == id)
                return parameter;
    return nullptr;
}

juce::AudioProcessorParameter* HostedWhirlane::findParameterNamed (const juce::String& name) const
{
    for (auto* parameter : instance->getParameters())
        if (parameter->getName (1024) == name)
            return parameter;
    return nullptr;
}

void HostedWhirlane::setParameter (const juce::String& id, float normalisedValue)
{
    // An unknown ID does nothing.
    if (auto* parameter = findParameter (id))
        parameter->setValueNotifyingHost (normalisedValue);
}

bool HostedWhirlane::setLayout (const juce::AudioChannelSet& in, const juce::AudioChannelSet& out)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (in);
    layout.outputBuses.add (out);
    // Exactly one input and one output bus. The result is whether the plug-in accepted that
    // layout.
    return instance->setBusesLayout (layout);
}

void HostedWhirlane::prepare (double rate, int maximumBlockLength)
{
    instance->setRateAndBufferSizeDetails (rate, maximumBlockLength);
    instance->prepareToPlay (rate, maximumBlockLength);
    // The play head starts again from sample 0 after each prepare.
    samplePosition = 0;
}

void HostedWhirlane::process (juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    const int channels = buffer.getNumChannels();

    // Blocks are blockSize long, whatever length was passed to prepare. For example, 1000 samples
    // with blockSize 512 go as 512 then 488. Each block refers to the buffer's own channel data,
    // so processing happens in place.
    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        const int length = juce::jmin (blockSize, buffer.getNumSamples() - start);
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), channels, start, length);
        instance->processBlock (block, midi);
        samplePosition += length;
    }
}

juce::Optional<juce::AudioPlayHead::PositionInfo> HostedWhirlane::getPosition() const
{
    PositionInfo position;
    position.setBpm (bpm);
    position.setTimeSignature (TimeSignature { 4, 4 });
    position.setTimeInSamples (samplePosition);
    position.setTimeInSeconds ((double) samplePosition / sampleRate);
    // For example, at 48000 Hz and 120 bpm, sample 48000 is 1 second, or 2 quarter notes.
    position.setPpqPosition ((double) samplePosition / sampleRate * bpm / 60.0);
    position.setIsPlaying (true);
    return position;
}

juce::MemoryBlock HostedWhirlane::ownState()
{
    juce::MemoryBlock document;
    instance->getStateInformation (document);
    if (format == PluginFormat::vst3)
        return Vst3Document::envelope (document);

    // For LV2 the block is the base64 text between the property's quotes, decoded. With no
    // property, the block stays empty.
    juce::MemoryBlock state;
    const auto text = document.toString();
    const auto range = lv2StateString (text);
    if (! range.isEmpty())
        state.fromBase64Encoding (text.substring (range.getStart(), range.getEnd()));
    return state;
}

void HostedWhirlane::restoreOwnState (const juce::MemoryBlock& state)
{
    juce::MemoryBlock document;
    // The plug-in's current document is the template, so only its own block changes and the rest
    // is kept as the plug-in just wrote it.
    instance->getStateInformation (document);
    if (format == PluginFormat::vst3)
    {
        const auto changed = Vst3Document::withChunk (document, state.getData(), state.getSize());
        instance->setStateInformation (changed.getData(), (int) changed.getSize());
        return;
    }

    auto text = document.toString();
    const auto range = lv2StateString (text);
    // For LV2 the quoted text is replaced by the new block as base64, and the whole text goes back
    // as UTF-8.
    text = text.replaceSection (range.getStart(), range.getLength(), state.toBase64Encoding());
    instance->setStateInformation (text.toRawUTF8(), (int) text.getNumBytesAsUTF8());
}
