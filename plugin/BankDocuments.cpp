/*
 * Moves a program bank between its value table and three XML layouts: a preset holding only the
 * live channel's values, a host state listing every program and channel plus the view and scale
 * settings, and a program document holding both channels of the current program. Writers read the
 * table by program, channel and parameter index and let PresetDocument encode each value. Readers
 * decode values through the parameter maps and either write them into the table or return them to
 * the caller. Many attributes are read back by position, so readers rely on the order in which
 * writers set them.
 */
#include "plugin/BankDocuments.h"

#include <cmath>

#include <Tavori_core/Tavori_core.h>

#include "plugin/PresetDocument.h"
#include "plugin/SwitchParameter.h"

// Only references are kept, so the bank, the maps and both atomics must outlive this object.
BankDocuments::BankDocuments (ProgramBank& bankToUse, const std::vector<TavoriParameterMap>& parameterMaps,
                              std::atomic<bool>& viewStateToUse, std::atomic<float>& uiScaleToUse)
    : bank (bankToUse), maps (parameterMaps), viewState (viewStateToUse), uiScale (uiScaleToUse)
{
}

//==============================================================================
void BankDocuments::writeParameterElement (juce::XmlElement* parent, int program, int channel, int index, int maxValue, bool isChoice) const
{
    // An out-of-range program, channel or parameter index writes nothing rather than reading past
    // the table.
    if (parent == nullptr || ! ProgramBank::isProgram (program) || ! ProgramBank::isChannel (channel) || ! ProgramBank::isParameter (index))
        return;

    const float value = bank.programs[(size_t) program].values[(size_t) channel][(size_t) index];
    // The name comes from maps at the position given by the parameter index; an index past its end
    // gives an empty name.
    const auto name = index < (int) maps.size() ? maps[(size_t) index].name : juce::String();
    // When createValue returns nothing, the parameter is left out of the document.
    if (auto element = PresetDocument::createValue (name, maxValue, isChoice, value))
        parent->addChildElement (element.release());
}

void BankDocuments::appendChannelValues (juce::XmlElement& parent, int program, int channel) const
{
    // Writes one element per map entry, in map order.
    for (const auto& map : maps)
        writeParameterElement (&parent, program, channel, map.parameterIndex, map.maxValue, map.isChoice);
}

void BankDocuments::appendChannel (juce::XmlElement& parent, int program, int channel) const
{
    auto* element = parent.createNewChildElement ("Channel");
    element->setAttribute ("channel", channel);
    element->setAttribute ("presetPath", bank.programs[(size_t) program].presetPath[channel]);
    appendChannelValues (*element, program, channel);
}

std::unique_ptr<juce::XmlElement> BankDocuments::writePreset (bool currentOnly) const
{
    auto root = PresetDocument::createRoot();
    auto properties = PresetDocument::createProperties();

    // A preset holds only the live channel of the current program, with its values placed directly
    // inside properties and no Preset or Channel wrapper. readPreset and comparePreset read that
    // shape.
    if (currentOnly)
    {
        appendChannelValues (*properties, bank.currentProgram, bank.activeProgram().activeChannel);
        root->addChildElement (properties.release());
        return root;
    }

    properties->setAttribute ("activePreset", bank.currentProgram.load());
    // Each Preset element sets its index before its active channel, and each Channel its number
    // before its path, so readStateProperties finds the active channel and the path both as
    // attribute 1.
    for (int p = 0; p < ProgramBank::numPrograms; ++p)
    {
        auto* preset = properties->createNewChildElement ("Preset");
        preset->setAttribute ("preset", p);
        preset->setAttribute ("activeChannel", bank.programs[(size_t) p].activeChannel.load());

        for (int c = 0; c < ProgramSlot::numChannels; ++c)
            appendChannel (*preset, p, c);
    }
    root->addChildElement (properties.release());

    // View and scale are children of the root, found again by their id attribute in
    // readViewSettings.
    auto* view = root->createNewChildElement (Tavori::ID::miscellaneous);
    view->setAttribute (Tavori::ID::id, Tavori::ID::view);
    view->setAttribute (Tavori::ID::value, viewState ? 1 : 0);
    auto* scale = root->createNewChildElement (Tavori::ID::miscellaneous);
    scale->setAttribute (Tavori::ID::id, Tavori::ID::scale);
    scale->setAttribute (Tavori::ID::value, (double) uiScale);
    return root;
}

std::unique_ptr<juce::XmlElement> BankDocuments::writeCurrentProgram() const
{
    auto root = PresetDocument::createRoot();
    auto properties = PresetDocument::createProperties();
    const auto& program = bank.activeProgram();
    properties->setAttribute ("activeChannel", program.activeChannel.load());

    for (int c = 0; c < ProgramSlot::numChannels; ++c)
        appendChannel (*properties, bank.currentProgram, c);
    root->addChildElement (properties.release());
    return root;
}

//==============================================================================
// A parameter named twice keeps its last value, so the host hears one change per parameter.
BankDocuments::PresetValues BankDocuments::readPresetElement (const juce::XmlElement* first) const
{
    PresetValues read;
    // Every element is tried against every map, so an element that decodes for several maps sets
    // each of them.
    for (auto* element = first; element != nullptr; element = element->getNextElement())
        for (const auto& map : maps)
            if (const auto value = PresetDocument::decodeValue (map, *element))
                read[(size_t) map.parameterIndex] = *value;
    return read;
}

void BankDocuments::storePresetElement (const juce::XmlElement* first, int program, int channel)
{
    if (! ProgramBank::isProgram (program) || ! ProgramBank::isChannel (channel))
        return;

    const auto read = readPresetElement (first);
    auto& values = bank.programs[(size_t) program].values[(size_t) channel];
    // Only parameters the document names are overwritten; the others keep the values the table
    // already held.
    for (size_t index = 0; index < read.size(); ++index)
        if (read[index].has_value())
            values[index] = *read[index];
}

BankDocuments::PresetRead BankDocuments::readPreset (const juce::XmlElement* document) const
{
    // A non-document, or one without properties, gives presetNotRead with no values.
    if (! PresetDocument::isDocument (document))
        return {};
    auto* properties = PresetDocument::findProperties (*document);
    if (properties == nullptr)
        return {};
    // When the first attribute is not this product's id, the preset is refused without decoding
    // any values.
    if (properties->getAttributeValue (0) != PresetDocument::productId)
        return { presetOfAnotherProduct, {} };

    // A third attribute above 1.0 still returns the values but reports presetFromNewerVersion.
    const bool newer = properties->getAttributeValue (2).getDoubleValue() > 1.0;
    return { newer ? presetFromNewerVersion : presetApplied, readPresetElement (properties->getFirstChildElement()) };
}

std::optional<int> BankDocuments::readState (const juce::XmlElement* document)
{
    if (! PresetDocument::isDocument (document))
        return std::nullopt;

    // Program 0 and channel 0 stay selected when no program matches the stored active preset.
    int selectedProgram = 0, selectedChannel = 0;
    for (auto* properties : document->getChildWithTagNameIterator (PresetDocument::propertiesName))
        readStateProperties (*properties, selectedProgram, selectedChannel);
    readViewSettings (*document);

    // The selected channel is written last and overrides the clamped active channel that
    // readStateProperties stored for that program. With no match, this sets program 0 to channel
    // 0.
    bank.currentProgram = selectedProgram;
    bank.programs[(size_t) selectedProgram].activeChannel = selectedChannel;
    return selectedProgram;
}

// Programs and channels beyond the table are ignored; attributes are read by position.
void BankDocuments::readStateProperties (const juce::XmlElement& properties, int& selectedProgram, int& selectedChannel)
{
    const int activePreset = properties.getAttributeValue (3).getIntValue();
    int p = 0;
    for (auto* preset = properties.getFirstChildElement(); preset != nullptr && p < ProgramBank::numPrograms;
         preset = preset->getNextElement(), ++p)
    {
        auto& program = bank.programs[(size_t) p];
        // The raw value is compared below, while the clamped copy is stored. A value past the last
        // channel therefore stores the last channel but never matches a channel index, so nothing
        // is selected.
        const int presetChannel = preset->getAttributeValue (1).getIntValue();
        program.activeChannel = juce::jlimit (0, ProgramSlot::numChannels - 1, presetChannel);

        int n = 0;
        for (auto* channel = preset->getFirstChildElement(); channel != nullptr && n < ProgramSlot::numChannels;
             channel = channel->getNextElement(), ++n)
        {
            program.presetPath[n] = channel->getAttributeValue (1);
            if (p == activePreset && n == presetChannel)
            {
                selectedProgram = p;
                selectedChannel = n;
            }
            storePresetElement (channel->getFirstChildElement(), p, n);
        }
    }
}

void BankDocuments::readViewSettings (const juce::XmlElement& document)
{
    if (auto* view = document.getChildByAttribute (Tavori::ID::id, Tavori::ID::view))
        viewState = view->getBoolAttribute (Tavori::ID::value);

    if (auto* scale = document.getChildByAttribute (Tavori::ID::id, Tavori::ID::scale))
    {
        // Below 0.5 the editor opens at its default size; above the largest window it is
        // limited anyway, so the stored scale never leaves that range.
        const auto value = (float) scale->getDoubleAttribute (Tavori::ID::value);
        // A NaN or infinite scale is dropped and the current one kept. Any other value is clamped,
        // so 3.0 is stored as 2.0 and a negative value as 0.
        if (std::isfinite (value))
            uiScale = juce::jlimit (0.0f, maxUiScale, value);
    }
}

bool BankDocuments::readCurrentProgram (const juce::XmlElement* document)
{
    if (! PresetDocument::isDocument (document))
        return false;

    // The values go into whichever program is current now, not a program named by the document.
    auto& program = bank.activeProgram();
    // n counts channels across every properties element, so only the first numChannels found
    // overall are stored.
    int n = 0;
    for (auto* properties : document->getChildWithTagNameIterator (PresetDocument::propertiesName))
    {
        // Each properties element overwrites the active channel, so the last one wins.
        program.activeChannel = juce::jlimit (0, ProgramSlot::numChannels - 1, properties->getAttributeValue (3).getIntValue());
        for (auto* channel : properties->getChildIterator())
        {
            if (n < ProgramSlot::numChannels)
            {
                program.presetPath[n] = channel->getAttributeValue (1);
                storePresetElement (channel->getFirstChildElement(), bank.currentProgram, n);
            }
            ++n;
        }
    }
    // Returns true for any document that passes isDocument, even one with no channels.
    return true;
}

//==============================================================================
void BankDocuments::comparePresetElement (const juce::XmlElement* value, int& maxValue, float& current) const
{
    // The outputs keep the caller's values when the element is null or its first attribute matches
    // no map name.
    if (value == nullptr)
        return;

    for (const auto& map : maps)
    {
        if (value->getAttributeValue (0) == map.name)
        {
            maxValue = map.maxValue;
            current = bank.liveValue (map.parameterIndex);
            return;
        }
    }
}

bool BankDocuments::comparePreset (const juce::XmlElement* document) const
{
    // A document with no children never counts as different.
    if (! PresetDocument::isDocument (document) || document->getNumChildElements() == 0)
        return false;

    constexpr float tolerance = 0.00001f;
    for (auto* properties : document->getChildWithTagNameIterator (PresetDocument::propertiesName))
    {
        for (auto* element : properties->getChildIterator())
        {
            // The -1 values mark an element that no map names; it falls through both branches and
            // is ignored.
            int maxValue = -1;
            float current = -1.0f;
            comparePresetElement (element, maxValue, current);

            // maxValue 0 marks a switch: the live value is rounded before it is compared with the
            // stored boolean.
            if (maxValue == 0)
            {
                const float stored = PresetDocument::storedBoolean (*element);
                const float live = SwitchParameter::rounded (current);
                if (std::abs (live - stored) >= tolerance)
                    return true;
            }
            else if (maxValue > 0)
            {
                // The stored text is divided by maxValue. For example, text 7 with maxValue 10
                // gives 0.7, which equals a live 0.7 within the tolerance.
                const float stored = element->getAllSubText().getFloatValue() / (float) maxValue;
                if (std::abs (current - stored) >= tolerance)
                    return true;
            }
        }
    }
    // Reached only when every value the document names matches.
    return false;
}
