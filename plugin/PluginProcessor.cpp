// How a restored state reaches the engine. setStateInformation parses the document and
// calls readPreset (document, false); BankDocuments::readState writes every program and
// channel straight into the bank and names the program to make current; setCurrentProgram
// hands it to replaceLiveSet, which suspends processing, clears paramsCalculated and pushes
// the live channel into the 14 host parameters. Each push comes back through
// parameterValueChanged, the one entry for every change: setParameterFromIndex stores the
// value in the bank (for a pushed channel, the value it already held) and, as the engine is
// about to be recalculated whole, leaves the engine alone. forceCalcParams then reads all
// 14 values back from the parameters into the engine at once, and processing resumes.
// A program change, an A/B switch and a preset file take the same road from the host
// parameters on; a single change instead reaches the engine through pendingChanges, which
// the audio thread applies at the start of its next block.
//
// The engine takes the value read back from the parameter (hostValue), not the one the
// listener was handed: the parameter has already put it where the host shows it (a switch
// at 0 or 1, the note value on its index, a number on its grid), and when two threads set
// one parameter at once, the value the parameter kept is the one that must win.

#include "plugin/PluginProcessor.h"

#include <array>
#include <cmath>
#include <optional>

#include <Tavori_core/Tavori_core.h>

#include "dsp/WhirlaneParameters.h"
#include "plugin/NormalisedValue.h"
#include "plugin/PluginEditor.h"
#include "plugin/SafeXml.h"

namespace
{
using WhirlaneParameters::Kind;

static_assert (Tavori::noteDivisions.size() == (size_t) WhirlaneMapping::numSyncValues);
const juce::StringArray syncChoices (Tavori::noteDivisions.data(), (int) Tavori::noteDivisions.size());

juce::AudioParameterFloat* makeFloat (const juce::ParameterID& id, const WhirlaneParameters::Parameter& parameter)
{
    const juce::NormalisableRange<float> range (0.0f, 1.0f, 0.00001f, 1.0f, false);
    const auto attributes = juce::AudioParameterFloatAttributes().withLabel (parameter.label).withStringFromValueFunction (parameter.text);
    return new juce::AudioParameterFloat (id, parameter.hostName, range, parameter.hostDefault, attributes);
}

juce::RangedAudioParameter* makeHostParameter (const WhirlaneParameters::Parameter& parameter)
{
    const juce::ParameterID id { parameter.id, 1 };
    switch (parameter.kind)
    {
        case Kind::toggle: return new SwitchParameter (id, parameter.hostName, Whirlane::isSwitchOn (parameter.hostDefault));
        case Kind::choice: return new juce::AudioParameterChoice (id, parameter.hostName, syncChoices, (int) parameter.hostDefault);
        case Kind::number: break;
    }
    return makeFloat (id, parameter);
}

// The typed handle the editor uses for the parameter at a host index.
template <typename Typed>
void holdAs (Typed*& handle, const juce::Array<juce::AudioProcessorParameter*>& parameters, int index)
{
    handle = dynamic_cast<Typed*> (parameters[index]);
    jassert (handle != nullptr);
}

TavoriParameterMap describe (const juce::RangedAudioParameter& parameter)
{
    TavoriParameterMap map;
    map.parameterIndex = parameter.getParameterIndex();
    map.name = parameter.getName (1024);

    if (auto* choice = dynamic_cast<const juce::AudioParameterChoice*> (&parameter))
    {
        map.isChoice = true;
        map.maxValue = choice->choices.size() - 1;
        map.defaultValue = (float) choice->getIndex();
    }
    else if (auto* flag = dynamic_cast<const SwitchParameter*> (&parameter))
    {
        map.maxValue = 0;
        map.defaultValue = flag->get() ? 1.0f : 0.0f;
    }
    else if (auto* number = dynamic_cast<const juce::AudioParameterFloat*> (&parameter))
    {
        map.maxValue = (int) number->range.end;
        map.defaultValue = number->get();
    }
    return map;
}
} // namespace

LumikerWhirlaneAudioProcessor::LumikerWhirlaneAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    createParameters();

    needsCompare = false;
    parametersChanged = false;
    programChanged = false;
    paramsCalculated = false;
    blockSize = 512;
    maxBlockSize = 0;

    initDefaultPreset();

    bpm = 120.0f;
    isReady = false;
}

LumikerWhirlaneAudioProcessor::~LumikerWhirlaneAudioProcessor()
{
    for (auto* parameter : getParameters())
        parameter->removeListener (this);
}

void LumikerWhirlaneAudioProcessor::createParameters()
{
    for (const auto& parameter : WhirlaneParameters::all)
        addHostParameter (makeHostParameter (parameter));

    const auto& created = getParameters();
    holdAs (onBypass, created, Whirlane::onBypassIndex);
    holdAs (reverseOn, created, Whirlane::reverseOnIndex);
    holdAs (rate, created, Whirlane::rateIndex);
    holdAs (rateSync, created, Whirlane::rateSyncIndex);
    holdAs (depth, created, Whirlane::depthIndex);
    holdAs (distance, created, Whirlane::distanceIndex);
    holdAs (intensity, created, Whirlane::intensityIndex);
    holdAs (crossoverShiftOn, created, Whirlane::crossoverShiftOnIndex);
    holdAs (crossoverFreq, created, Whirlane::crossoverFreqIndex);
    holdAs (mix, created, Whirlane::mixIndex);
    holdAs (level, created, Whirlane::dryLevelIndex);
    holdAs (width, created, Whirlane::widthIndex);
    holdAs (stereoOn, created, Whirlane::stereoOnIndex);
    holdAs (syncOn, created, Whirlane::syncOnIndex);
}

void LumikerWhirlaneAudioProcessor::addHostParameter (juce::RangedAudioParameter* parameter)
{
    addParameter (parameter);
    parameterMaps.push_back (describe (*parameter));
    parameter->addListener (this);
}

void LumikerWhirlaneAudioProcessor::initDefaultPreset()
{
    bank.reset (parameterMaps, defaultPresetName);

    const auto& parameters = getParameters();
    for (int k = 0; k < parameters.size(); ++k)
        parameters[k]->setValue (bank.liveValue (k));
}

//==============================================================================
float LumikerWhirlaneAudioProcessor::hostValue (int index) const
{
    return clampNormalised (getParameters()[index]->getValue());
}

// The table keeps what the parameter itself holds: a switch is 0 or 1, whatever the host sent.
float LumikerWhirlaneAudioProcessor::storedValue (int index, float value) const
{
    const float clamped = clampNormalised (value);
    return getParameterMap (index).maxValue == 0 ? SwitchParameter::rounded (clamped) : clamped;
}

// While the host bypasses us, the engine hears our switch as off.
float LumikerWhirlaneAudioProcessor::engineValue (int index, float value) const
{
    return index == Whirlane::onBypassIndex && hostBypassed ? 0.0f : value;
}

// What the parameter holds now is recorded, not the value the callback brings: when a host's
// automation and its controller change one parameter at once, the two callbacks can finish in
// the other order than the two changes. Whichever finishes last reads again until the value
// it recorded is still the parameter's, so the table and the saved state end where it ends.
void LumikerWhirlaneAudioProcessor::parameterValueChanged (int parameterIndex, float)
{
    if (parameterIndex < 0 || parameterIndex >= getNumParameterMaps())
        return;

    for (float held = hostValue (parameterIndex);;)
    {
        setParameterFromIndex (parameterIndex, held);
        const float now = hostValue (parameterIndex);
        if (now == held)
            break;
        held = now;
    }
    needsCompare = true;
}

void LumikerWhirlaneAudioProcessor::setParameterFromIndex (int index, float value)
{
    if (index < 0 || index >= getNumParameterMaps())
        return;

    bank.setLiveValue (index, storedValue (index, value));
    parametersChanged = true;

    // Once audio may be running, the engine is only written by the audio thread itself.
    // While a whole set is being replaced the next forceCalcParams reads every value, and
    // would only throw a queued change away.
    if (isReady)
    {
        if (paramsCalculated)
            pendingChanges.push (index, hostValue (index));
        return;
    }

    rotaryModule.setParameter (index, engineValue (index, hostValue (index)));
    if (paramsCalculated)
        rotaryModule.calcParameter (index);
}

float LumikerWhirlaneAudioProcessor::getParameterFromIndex (int index) const
{
    if (index < 0 || index >= getNumParameterMaps())
        return 0.0f;

    return bank.liveValue (index);
}

void LumikerWhirlaneAudioProcessor::setParameterNotifyingHostFromIndex (int index, float value)
{
    if (index >= 0 && index < getNumParameterMaps())
        getParameters()[index]->setValueNotifyingHost (value);
}

void LumikerWhirlaneAudioProcessor::calc()
{
    if (isReady)
        forceCalcParams (false);
}

// Only called where no block runs: from prepareToPlay or between suspendProcessing calls.
void LumikerWhirlaneAudioProcessor::forceCalcParams (bool)
{
    // Raised before the values are read: a change that arrives on another thread from here
    // on is queued, so one that misses the read below is still applied at the next block.
    paramsCalculated = true;
    pendingChanges.clear();
    rotaryModule.resetBuffer();
    rotaryModule.resetCoeffs();
    rotaryModule.setBpm (bpm);
    for (int index = 0; index < Whirlane::numParameters; ++index)
        rotaryModule.setParameter (index, engineValue (index, hostValue (index)));
    rotaryModule.forceCalcParams();
}

//==============================================================================
void LumikerWhirlaneAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    samplesPerBlock = juce::jmax (0, samplesPerBlock);
    blockSize = samplesPerBlock;
    sampleRateSupported = std::isfinite (sampleRate) && sampleRate >= minSampleRate && sampleRate <= maxSampleRate;

    if (sampleRateSupported)
    {
        const bool grew = maxBlockSize < samplesPerBlock;
        if (grew)
            maxBlockSize = samplesPerBlock;

        rotaryModule.setSampleRate ((float) sampleRate);
        rotaryModule.setExpectedSampleFrame (blockSize, grew);
        forceCalcParams (false);
    }

    isReady = true;
}

void LumikerWhirlaneAudioProcessor::applyPendingChanges()
{
    const bool calculated = paramsCalculated;
    pendingChanges.drain ([this, calculated] (int index, float value) {
        rotaryModule.setParameter (index, engineValue (index, value));
        if (calculated)
            rotaryModule.calcParameter (index);
    });
}

// Engaging or releasing the host's bypass moves the engine exactly as our switch would at
// this block: the same fade out, and the same fade in from a rotor at rest.
void LumikerWhirlaneAudioProcessor::applyHostBypass (bool bypassedByHost)
{
    if (bypassedByHost == hostBypassed.load())
        return;

    hostBypassed = bypassedByHost;
    constexpr int index = Whirlane::onBypassIndex;
    rotaryModule.setParameter (index, engineValue (index, hostValue (index)));
    if (paramsCalculated)
        rotaryModule.calcParameter (index);
}

void LumikerWhirlaneAudioProcessor::readTempo()
{
    playHead = getPlayHead();

    if (playHead != nullptr)
    {
        if (const auto position = playHead->getPosition())
            positionInfo = *position;

        if (const auto hostBpm = positionInfo.getBpm())
        {
            const auto tempo = juce::jlimit (0.0f, maxTempo, (float) *hostBpm);
            if (std::isfinite (tempo) && tempo != bpm.load())
            {
                bpm = tempo;
                rotaryModule.setBpm (tempo);
            }
        }
    }

    playHead = nullptr;
}

void LumikerWhirlaneAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    process (buffer, false);
}

void LumikerWhirlaneAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    process (buffer, true);
}

void LumikerWhirlaneAudioProcessor::process (juce::AudioBuffer<float>& buffer, bool bypassedByHost)
{
    juce::ScopedNoDenormals noDenormals;

    const int numSamples = buffer.getNumSamples();
    const int channels = buffer.getNumChannels();
    const int ins = juce::jmin (getTotalNumInputChannels(), channels);
    const int outs = juce::jmin (getTotalNumOutputChannels(), channels);

    for (int channel = ins; channel < outs; ++channel)
        buffer.clear (channel, 0, numSamples);

    if (! isReady || ! sampleRateSupported || outs < 1)
        return;

    if (isSuspended())
    {
        for (int channel = 0; channel < outs; ++channel)
            buffer.clear (channel, 0, numSamples);
        return;
    }

    applyPendingChanges();
    applyHostBypass (bypassedByHost);
    readTempo();

    float* left = buffer.getWritePointer (0);
    if (outs < 2)
        rotaryModule.process (left, numSamples);
    else if (ins <= 1)
        rotaryModule.processMonoToStereo (left, buffer.getWritePointer (1), numSamples);
    else
        rotaryModule.process (left, buffer.getWritePointer (1), numSamples);
}

bool LumikerWhirlaneAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto in = layouts.getMainInputChannelSet();
    const auto out = layouts.getMainOutputChannelSet();

    return (in == mono && out == mono) || (in == mono && out == stereo) || (in == stereo && out == stereo);
}

juce::AudioProcessorEditor* LumikerWhirlaneAudioProcessor::createEditor()
{
    return new LumikerWhirlaneAudioProcessorEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new LumikerWhirlaneAudioProcessor();
}

//==============================================================================
void LumikerWhirlaneAudioProcessor::markChanged()
{
    needsCompare = true;
    parametersChanged = true;
}

// A whole set changed under the host's feet (channel switch, preset load): tell the
// editor and the host.
void LumikerWhirlaneAudioProcessor::markSetReplaced()
{
    markChanged();
    updateHostDisplay (ChangeDetails().withLatencyChanged (true).withParameterInfoChanged (true).withProgramChanged (true));
}

// The whole live set changes at once: no block runs on a half-written set, and the engine
// is recalculated once at the end instead of once per parameter.
template <typename SetParameters>
void LumikerWhirlaneAudioProcessor::replaceLiveSet (SetParameters&& setParameters)
{
    suspendProcessing (true);
    paramsCalculated = false;
    setParameters();
    calc();
    suspendProcessing (false);
}

void LumikerWhirlaneAudioProcessor::setCurrentProgram (int index)
{
    if (! ProgramBank::isProgram (index))
        return;

    currentProgram = index;
    replaceLiveSet ([this] { bank.pushLiveChannel (getParameters()); });

    programChanged = true;
    markChanged();
}

const juce::String LumikerWhirlaneAudioProcessor::getProgramName (int index)
{
    if (! ProgramBank::isProgram (index))
        return {};

    const juce::String path = programs[(size_t) index].livePresetPath();
    if (path.isEmpty())
        return {};
    return Tavori::Directory::presets (false).getChildFile (path).getFileNameWithoutExtension();
}

void LumikerWhirlaneAudioProcessor::switchChannel (int channel)
{
    bank.switchChannel (channel);
    replaceLiveSet ([this] { bank.pushLiveChannel (getParameters()); });
    markSetReplaced();
}

void LumikerWhirlaneAudioProcessor::copyChannel()
{
    bank.copyChannel();
}

//==============================================================================
std::unique_ptr<juce::XmlElement> LumikerWhirlaneAudioProcessor::writePreset (bool currentOnly)
{
    return documents.writePreset (currentOnly);
}

std::unique_ptr<juce::XmlElement> LumikerWhirlaneAudioProcessor::writeCurrentProgram()
{
    return documents.writeCurrentProgram();
}

void LumikerWhirlaneAudioProcessor::writeParameterElement (juce::XmlElement* parent, juce::XmlElement*, int program, int channel, int index,
                                                           int maxValue, bool isChoice)
{
    documents.writeParameterElement (parent, program, channel, index, maxValue, isChoice);
}

void LumikerWhirlaneAudioProcessor::storePresetElement (juce::XmlElement* first, int program, int channel)
{
    documents.storePresetElement (first, program, channel);
}

void LumikerWhirlaneAudioProcessor::applyPresetValues (const BankDocuments::PresetValues& values)
{
    for (size_t index = 0; index < values.size(); ++index)
        if (values[index].has_value())
            setParameterNotifyingHostFromIndex ((int) index, *values[index]);
}

void LumikerWhirlaneAudioProcessor::readPresetElement (juce::XmlElement* first)
{
    applyPresetValues (documents.readPresetElement (first));
}

int LumikerWhirlaneAudioProcessor::readPreset (juce::XmlElement* document, bool isPresetFile)
{
    if (! isPresetFile)
    {
        if (const auto selected = documents.readState (document))
            setCurrentProgram (*selected);
        return stateRead;
    }

    const auto preset = documents.readPreset (document);
    if (preset.result == presetApplied || preset.result == presetFromNewerVersion)
        replaceLiveSet ([this, &preset] { applyPresetValues (preset.values); });
    return preset.result;
}

bool LumikerWhirlaneAudioProcessor::readCurrentProgram (juce::XmlElement* document)
{
    if (! documents.readCurrentProgram (document))
        return false;

    setCurrentProgram (currentProgram);
    return true;
}

void LumikerWhirlaneAudioProcessor::comparePresetElement (juce::XmlElement* value, int& maxValue, float& current)
{
    documents.comparePresetElement (value, maxValue, current);
}

bool LumikerWhirlaneAudioProcessor::comparePreset (juce::XmlElement* document)
{
    return documents.comparePreset (document);
}

//==============================================================================
void LumikerWhirlaneAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    copyXmlToBinary (*writePreset (false), destData);
}

void LumikerWhirlaneAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& destData)
{
    copyXmlToBinary (*writeCurrentProgram(), destData);
}

void LumikerWhirlaneAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    lastStateXml = SafeXml::fromBinary (data, sizeInBytes);
    if (lastStateXml != nullptr)
        readPreset (lastStateXml.get(), false);
}

void LumikerWhirlaneAudioProcessor::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    lastStateXml = SafeXml::fromBinary (data, sizeInBytes);
    if (lastStateXml != nullptr)
        readCurrentProgram (lastStateXml.get());
}

//==============================================================================
int LumikerWhirlaneAudioProcessor::loadPresetFile (const juce::File& file)
{
    markSetReplaced();

    const auto document = SafeXml::parseFile (file);
    const int result = readPreset (document.get(), true);
    // A refused file is not what the channel holds.
    if (result == presetApplied || result == presetFromNewerVersion)
        activeProgram().livePresetPath() = file.getFullPathName();
    return result;
}

bool LumikerWhirlaneAudioProcessor::comparePresetFile (const juce::File& file)
{
    const auto document = SafeXml::parseFile (file);
    return document != nullptr && comparePreset (document.get());
}

bool LumikerWhirlaneAudioProcessor::savePresetFile (const juce::File& file)
{
    const bool saved = SafeXml::writeFile (*writePreset (true), file);
    if (saved)
        activeProgram().livePresetPath() = file.getFullPathName();
    needsCompare = true;
    return saved;
}
