#pragma once

#include <atomic>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

#include "WhirlaneProduct.h"
#include "dsp/Whirlane.h"
#include "plugin/BankDocuments.h"
#include "plugin/PendingParameterChanges.h"
#include "plugin/ProgramBank.h"
#include "plugin/SwitchParameter.h"
#include "plugin/TavoriParameterMap.h"

// What the host talks to: 14 parameters, the program bank and one rotary engine. Programs,
// channels and their documents live in ProgramBank and BankDocuments; this class answers the
// host and keeps the host parameters and the engine in step with them.
class LumikerWhirlaneAudioProcessor : public juce::AudioProcessor, public juce::AudioProcessorParameter::Listener
{
public:
    static constexpr int numPrograms = ProgramBank::numPrograms;
    static constexpr const char* defaultPresetName = "Black Hole.lwhlp";
    static constexpr double minSampleRate = 8000.0;
    static constexpr double maxSampleRate = 768000.0;
    static constexpr float maxTempo = 1000.0f;
    static constexpr float maxUiScale = BankDocuments::maxUiScale;

    LumikerWhirlaneAudioProcessor();
    ~LumikerWhirlaneAudioProcessor() override;

    const juce::String getName() const override { return WHIRLANE_PRODUCT_NAME; }
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    // The host's own bypass: the same fade out and back in as our switch, which keeps its value.
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }
    int getNumPrograms() override { return numPrograms; }
    int getCurrentProgram() override { return currentProgram; }
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock& destData) override;
    void getCurrentProgramStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int, bool) override {}

    void setParameterFromIndex (int index, float value);
    float getParameterFromIndex (int index) const;
    void setParameterNotifyingHostFromIndex (int index, float value);
    void calc();
    void forceCalcParams (bool);
    void initDefaultPreset();

    // Preset, state and program documents.
    using PresetResult = BankDocuments::PresetResult;
    static constexpr PresetResult presetNotRead = BankDocuments::presetNotRead;
    static constexpr PresetResult presetApplied = BankDocuments::presetApplied;
    static constexpr PresetResult presetOfAnotherProduct = BankDocuments::presetOfAnotherProduct;
    static constexpr PresetResult presetFromNewerVersion = BankDocuments::presetFromNewerVersion;
    static constexpr PresetResult stateRead = BankDocuments::stateRead;
    // currentOnly false writes the whole host state (every program), not a preset.
    std::unique_ptr<juce::XmlElement> writePreset (bool currentOnly);
    // isPresetFile false reads a whole host state and returns stateRead.
    int readPreset (juce::XmlElement* document, bool isPresetFile);
    std::unique_ptr<juce::XmlElement> writeCurrentProgram();
    bool readCurrentProgram (juce::XmlElement* document);
    void writeParameterElement (juce::XmlElement* parent, juce::XmlElement* ignored, int program, int channel, int index, int maxValue,
                                bool isChoice);
    void storePresetElement (juce::XmlElement* first, int program, int channel);
    void readPresetElement (juce::XmlElement* first);
    // True when the live channel differs from the document.
    bool comparePreset (juce::XmlElement* document);
    void comparePresetElement (juce::XmlElement* value, int& maxValue, float& current);

    // Preset files: load applies the file to the live channel and records its path
    // (returns a PresetResult); save writes the live channel and records the path.
    int loadPresetFile (const juce::File& file);
    bool savePresetFile (const juce::File& file);
    // True when the live channel differs from the file; a file that cannot be read gives
    // false (there is nothing to differ from).
    bool comparePresetFile (const juce::File& file);

    // A/B: make a channel of the current program live, or copy the live one over the other.
    void switchChannel (int channel);
    void copyChannel();

    int getNumParameterMaps() const { return (int) parameterMaps.size(); }
    const TavoriParameterMap& getParameterMap (int index) const { return parameterMaps[(size_t) index]; }
    ProgramSlot& activeProgram() { return bank.activeProgram(); }
    const Whirlane& getRotaryModule() const { return rotaryModule; }

private:
    // Declared first: the program table members below refer into it.
    ProgramBank bank;

public:
    std::unique_ptr<juce::XmlElement> lastStateXml;
    int blockSize = 512;
    int maxBlockSize = 0;
    std::atomic<int>& currentProgram = bank.currentProgram;
    std::array<ProgramSlot, numPrograms>& programs = bank.programs;
    std::vector<TavoriParameterMap> parameterMaps;
    std::atomic<float> bpm { 120.0f };
    juce::AudioPlayHead* playHead = nullptr;
    juce::AudioPlayHead::PositionInfo positionInfo;

    SwitchParameter* onBypass = nullptr;
    SwitchParameter* reverseOn = nullptr;
    juce::AudioParameterFloat* rate = nullptr;
    juce::AudioParameterChoice* rateSync = nullptr;
    juce::AudioParameterFloat* depth = nullptr;
    juce::AudioParameterFloat* distance = nullptr;
    juce::AudioParameterFloat* intensity = nullptr;
    SwitchParameter* crossoverShiftOn = nullptr;
    juce::AudioParameterFloat* crossoverFreq = nullptr;
    juce::AudioParameterFloat* mix = nullptr;
    juce::AudioParameterFloat* level = nullptr;
    juce::AudioParameterFloat* width = nullptr;
    SwitchParameter* stereoOn = nullptr;
    SwitchParameter* syncOn = nullptr;

    std::atomic<bool> isReady { false };
    std::atomic<bool> paramsCalculated { false };

    // Written by the editor, read when a host saves its state (any thread).
    std::atomic<float> uiScale { 1.0f };
    std::atomic<bool> viewState { false };
    std::atomic<bool> needsCompare { false };
    std::atomic<bool> parametersChanged { false };
    std::atomic<bool> programChanged { false };
    juce::String presetExtension { "lwhlp" };

private:
    void createParameters();
    void addHostParameter (juce::RangedAudioParameter* parameter);
    float hostValue (int index) const;
    float storedValue (int index, float value) const;
    float engineValue (int index, float value) const;
    void process (juce::AudioBuffer<float>& buffer, bool bypassedByHost);
    void applyPendingChanges();
    void applyHostBypass (bool bypassedByHost);
    void readTempo();
    template <typename SetParameters>
    void replaceLiveSet (SetParameters&& setParameters);
    void applyPresetValues (const BankDocuments::PresetValues& values);
    void markChanged();
    void markSetReplaced();

    Whirlane rotaryModule;
    PendingParameterChanges pendingChanges;
    BankDocuments documents { bank, parameterMaps, viewState, uiScale };
    // False after a prepare at a rate the engine cannot run at: audio then passes unchanged.
    std::atomic<bool> sampleRateSupported { false };
    // Whether the host's bypass was engaged at the last block; the engine then runs as
    // if our switch were off.
    std::atomic<bool> hostBypassed { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LumikerWhirlaneAudioProcessor)
};
