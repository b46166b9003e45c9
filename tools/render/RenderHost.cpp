/*
 * Hosts one VST3 plug-in for an offline render. The constructor loads the first plug-in type found
 * in the bundle, and the setters then change its state, program and parameters. After that,
 * prepare, process and release run the audio. prepare must come before process, because process
 * advances the play head that prepare creates. release acts only once after each prepare and the
 * destructor calls it, so an explicit release followed by destruction does no harm.
 */
#include "tools/render/RenderHost.h"

#include "plugin/SafeXml.h"

#include "tools/render/ParameterValue.h"
#include "tools/render/RenderError.h"

RenderHost::RenderHost (const juce::File& bundle)
{
    const auto path = bundle.getFullPathName();
    if (! bundle.exists())
        throw RenderError ("plug-in not found: " + path);

    // The format manager takes ownership of the format, and the raw pointer is used only for the
    // type scan below.
    auto* vst3 = new juce::VST3PluginFormat();
    formats.addFormat (vst3);

    juce::OwnedArray<juce::PluginDescription> types;
    vst3->findAllTypesForFile (types, path);
    if (types.isEmpty())
        throw RenderError ("not a loadable VST3 plug-in: " + path);

    juce::String error;
    // Only the first type in the bundle is used. The sample rate and block size given here are
    // placeholders; prepare passes the real ones to prepareToPlay.
    instance = formats.createPluginInstance (*types[0], RenderOptions::defaultSampleRate, 512, error);
    if (instance == nullptr)
        throw RenderError ("cannot load plug-in " + path + ": " + error);
}

RenderHost::~RenderHost()
{
    release();
}

// JUCE's hosting reads the state's XML envelope with JUCE's own parser, which can loop
// forever on damaged text: it gets only what our reader accepts, written out afresh. A state
// our reader refuses changes nothing, like one that is no XML at all.
void RenderHost::loadState (const juce::MemoryBlock& state)
{
    if (const auto document = SafeXml::fromBinary (state.getData(), (int) state.getSize()))
    {
        juce::MemoryBlock clean;
        juce::AudioProcessor::copyXmlToBinary (*document, clean);
        instance->setStateInformation (clean.getData(), (int) clean.getSize());
    }
}

juce::MemoryBlock RenderHost::state()
{
    juce::MemoryBlock block;
    instance->getStateInformation (block);
    return block;
}

void RenderHost::selectProgram (int index)
{
    const int count = instance->getNumPrograms();
    // The plug-in alone knows its program count. Negative indexes never arrive here, because the
    // option parser rejects them.
    if (count <= 0)
        throw RenderError ("--program: the plug-in has no programs");
    if (index >= count)
        throw RenderError ("--program: " + juce::String (index) + " is out of range (0 to " + juce::String (count - 1) + ")");
    instance->setCurrentProgram (index);
}

// Parameters the preset does not name keep the values they have.
juce::StringArray RenderHost::applyPreset (const PresetFile& preset)
{
    juce::StringArray unknown;
    for (const auto& value : preset.values())
    {
        // Names that match no parameter are collected rather than thrown, so the caller can warn
        // and go on with the rest.
        auto* parameter = parameterNamed (value.name);
        if (parameter == nullptr)
        {
            unknown.add (value.name);
            continue;
        }
        try
        {
            // Preset values notify the host, while --set uses setValue. Both receive the
            // normalised value that ParameterValue works out.
            parameter->setValueNotifyingHost (ParameterValue::fromPreset (*parameter, value.text));
        }
        catch (const RenderError& error)
        {
            // The parser's message is wrapped so that it names the file and the parameter, e.g.
            // --preset x: value of "Mix": followed by the parser's own text.
            throw RenderError ("--preset " + preset.filePath() + ": value of \"" + value.name + "\": " + error.what());
        }
    }
    return unknown;
}

void RenderHost::set (const juce::String& name, const juce::String& value)
{
    auto& parameter = findParameter (name);
    try
    {
        parameter.setValue (ParameterValue::parse (parameter, value));
    }
    catch (const RenderError& error)
    {
        throw RenderError ("--set " + name + "=" + value + ": " + error.what());
    }
}

juce::AudioProcessorParameter* RenderHost::parameterNamed (const juce::String& name) const
{
    // A name must match the reported name, up to 1024 characters, exactly and with case. When two
    // parameters share a name, the first one wins.
    for (auto* parameter : instance->getParameters())
        if (parameter->getName (1024) == name)
            return parameter;
    return nullptr;
}

juce::AudioProcessorParameter& RenderHost::findParameter (const juce::String& name) const
{
    if (auto* parameter = parameterNamed (name))
        return *parameter;

    // Every parameter name is listed in the error so the user can correct the spelling.
    juce::StringArray known;
    for (auto* parameter : instance->getParameters())
        known.add (parameter->getName (1024));
    throw RenderError ("unknown parameter \"" + name + "\" (the plug-in has " + known.joinIntoString (", ") + ")");
}

void RenderHost::prepare (RenderOptions::Layout layout, double sampleRate, int blockSize, double bpm)
{
    using Layout = RenderOptions::Layout;
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();

    auto buses = instance->getBusesLayout();
    if (buses.inputBuses.isEmpty() || buses.outputBuses.isEmpty())
        throw RenderError ("the plug-in has no main input and output bus");
    // The input is stereo only for the stereo layout and the output is mono only for the mono
    // layout, so mono-to-stereo gives one input channel and two output channels.
    buses.inputBuses.getReference (0) = layout == Layout::stereo ? stereo : mono;
    buses.outputBuses.getReference (0) = layout == Layout::mono ? mono : stereo;
    // A plug-in may refuse any layout, and a refused one ends the render before anything is
    // prepared.
    if (! instance->setBusesLayout (buses))
        throw RenderError ("the plug-in refuses the " + layoutName (layout) + " layout");

    // A fresh play head is built at each prepare from the tempo and the rate, and it must outlive
    // the plug-in's use of it.
    playHead = std::make_unique<TempoPlayHead> (bpm, sampleRate);
    instance->setPlayHead (playHead.get());
    // The plug-in is told that it runs offline before prepareToPlay, so it knows this while it
    // prepares.
    instance->setNonRealtime (true);
    instance->prepareToPlay (sampleRate, blockSize);
    prepared = true;
}

void RenderHost::process (juce::AudioBuffer<float>& block)
{
    instance->processBlock (block, midi);
    // Nothing here adds MIDI. Clearing after each block stops any events the plug-in writes from
    // being fed back into the next block.
    midi.clear();
    // Advancing after the block makes the next block's reported position start where this block
    // ended.
    playHead->advance (block.getNumSamples());
}

void RenderHost::release()
{
    // Without this guard, the destructor would call releaseResources a second time after an
    // explicit release.
    if (! prepared)
        return;
    instance->releaseResources();
    // Detached here so the plug-in keeps no pointer to the play head once resources are released.
    instance->setPlayHead (nullptr);
    prepared = false;
}

int RenderHost::numChannels() const
{
    // The one buffer carries both input and output, so it needs the wider side: mono-to-stereo has
    // one input and two outputs and gets two channels.
    return juce::jmax (instance->getTotalNumInputChannels(), instance->getTotalNumOutputChannels());
}

juce::String RenderHost::layoutName (RenderOptions::Layout layout)
{
    switch (layout)
    {
        case RenderOptions::Layout::mono: return "mono";
        case RenderOptions::Layout::stereo: return "stereo";
        case RenderOptions::Layout::monoToStereo: return "mono-to-stereo";
    }
    // Reached only by a value outside the three listed cases.
    return {};
}
