#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <vector>

#include <juce_core/juce_core.h>

#include "plugin/ProgramBank.h"
#include "plugin/TavoriParameterMap.h"

// Writes, reads and compares the three documents a program bank travels in: the preset
// (the live channel alone), the host state (every program plus the editor's view
// settings) and the program document (both channels of the current program). The host
// parameters are not touched here: readers that change the live set say what to push.
class BankDocuments
{
public:
    enum PresetResult
    {
        presetNotRead = 0,
        presetApplied = 1,
        presetOfAnotherProduct = 2,
        presetFromNewerVersion = 4,
        stateRead = 5
    };
    static constexpr float maxUiScale = 2.0f;

    // One value per parameter a preset names, each at the last value the document gives it.
    using PresetValues = std::array<std::optional<float>, Whirlane::numParameters>;
    struct PresetRead
    {
        PresetResult result = presetNotRead;
        PresetValues values;
    };

    BankDocuments (ProgramBank& bank, const std::vector<TavoriParameterMap>& maps, std::atomic<bool>& viewState,
                   std::atomic<float>& uiScale);

    // currentOnly false writes the host state, in which each "Preset" element is a program
    // and "activePreset" the current program.
    std::unique_ptr<juce::XmlElement> writePreset (bool currentOnly) const;
    std::unique_ptr<juce::XmlElement> writeCurrentProgram() const;
    void writeParameterElement (juce::XmlElement* parent, int program, int channel, int index, int maxValue, bool isChoice) const;

    // The values of an accepted preset; nothing for a refused one.
    PresetRead readPreset (const juce::XmlElement* document) const;
    PresetValues readPresetElement (const juce::XmlElement* first) const;

    // Both write the table directly; the caller then selects the program to push it live.
    // A state gives the program to select, a program document whether it was read; a
    // document of another kind changes nothing.
    std::optional<int> readState (const juce::XmlElement* document);
    bool readCurrentProgram (const juce::XmlElement* document);
    void storePresetElement (const juce::XmlElement* first, int program, int channel);

    // True when the live channel differs from a preset document in a value the document holds.
    bool comparePreset (const juce::XmlElement* document) const;
    void comparePresetElement (const juce::XmlElement* value, int& maxValue, float& current) const;

private:
    void appendChannelValues (juce::XmlElement& parent, int program, int channel) const;
    // A "Channel" element with its number, preset path and values.
    void appendChannel (juce::XmlElement& parent, int program, int channel) const;
    void readStateProperties (const juce::XmlElement& properties, int& selectedProgram, int& selectedChannel);
    void readViewSettings (const juce::XmlElement& document);

    ProgramBank& bank;
    const std::vector<TavoriParameterMap>& maps;
    std::atomic<bool>& viewState;
    std::atomic<float>& uiScale;
};
