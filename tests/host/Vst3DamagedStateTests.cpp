#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ExpectedParameters.h"
#include "tests/support/HostedWhirlane.h"
#include "tests/support/Vst3Document.h"

// Damaged project data restored through the built bundle, as a DAW restores it: whatever
// bytes the host hands back, the plug-in keeps running, no value it holds or writes leaves
// its range, and it either reads the state whole or keeps its own.

namespace
{
// The component state the VST3 build writes: a 16-byte "VstW" header, a 160-byte chunk
// bank whose last int is the chunk's size, then the chunk (the processor's envelope and
// JUCE's private data, which ends with its size and a 15-byte magic text).
constexpr size_t bankAt = 16, chunkSizeAt = bankAt + 156, chunkAt = bankAt + 160;
constexpr size_t privateMagicSize = 15, privateSizeFromEnd = privateMagicSize + 8;

enum class Outcome
{
    restored,
    refused,
    // Damage the frame cannot see, left to the processor's own reader.
    either,
};

juce::MemoryBlock hostState (HostedWhirlane& host)
{
    juce::MemoryBlock state;
    host.plugin().getStateInformation (state);
    return state;
}

juce::MemoryBlock componentState (HostedWhirlane& host)
{
    return Vst3Document::componentBytes (hostState (host));
}

void restoreComponentState (HostedWhirlane& host, const juce::MemoryBlock& bytes)
{
    juce::XmlElement document ("VST3PluginState");
    document.createNewChildElement ("IComponent")->addTextElement (bytes.toBase64Encoding());
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (document, state);
    host.plugin().setStateInformation (state.getData(), (int) state.getSize());
}

std::vector<float> hostValues (HostedWhirlane& host)
{
    std::vector<float> values;
    for (auto* parameter : host.plugin().getParameters())
        values.push_back (parameter->getValue());
    return values;
}

std::unique_ptr<juce::XmlElement> patchIn (const juce::MemoryBlock& componentBytes)
{
    if (componentBytes.getSize() <= chunkAt)
        return {};
    return juce::AudioProcessor::getXmlFromBinary (componentBytes.begin() + chunkAt, (int) (componentBytes.getSize() - chunkAt));
}

// Every value a state document holds, booleans as words and choices as their index.
void expectStoredValuesInRange (const juce::XmlElement& element, int& count)
{
    for (auto* child : element.getChildIterator())
    {
        if (! child->hasTagName ("Value"))
        {
            expectStoredValuesInRange (*child, count);
            continue;
        }

        ++count;
        const auto name = child->getStringAttribute ("property");
        const auto text = child->getAllSubText();
        if (child->getStringAttribute ("type") == "boolean")
        {
            EXPECT_TRUE (text == "true" || text == "false") << name << ": " << text;
            continue;
        }

        int steps = 0;
        for (const auto& row : expectedParameters)
            if (name == row.name)
                steps = row.steps;
        const double normalised = text.getDoubleValue() / juce::jmax (1, steps - 1);
        EXPECT_TRUE (normalised >= 0.0 && normalised <= 1.0) << name << ": " << text;
    }
}

// As a running session delivers them: what the host changed reaches the processor with
// the next block.
void runBlock (HostedWhirlane& host)
{
    juce::AudioBuffer<float> silence (2, HostedWhirlane::blockSize);
    silence.clear();
    host.process (silence);
}

juce::MemoryBlock withBigEndian (juce::MemoryBlock bytes, size_t offset, juce::uint32 value)
{
    const auto big = juce::ByteOrder::swapIfLittleEndian (value);
    bytes.copyFrom (&big, (int) offset, sizeof (big));
    return bytes;
}

juce::MemoryBlock withLittleEndian64 (juce::MemoryBlock bytes, size_t offset, juce::uint64 value)
{
    const auto little = juce::ByteOrder::swapIfBigEndian (value);
    bytes.copyFrom (&little, (int) offset, sizeof (little));
    return bytes;
}

juce::MemoryBlock randomBytes (juce::Random& random, size_t size)
{
    juce::MemoryBlock bytes (size);
    random.fillBitsRandomly (bytes.getData(), size);
    return bytes;
}

juce::MemoryBlock slice (const juce::MemoryBlock& bytes, size_t start, size_t size)
{
    return juce::MemoryBlock (bytes.begin() + start, size);
}

// A VST3 preset file as some hosts pass it whole: "VST3", version, class id, the offset
// of the chunk list, the "Comp" data, then the list with its one entry.
juce::MemoryBlock presetFileHolding (const juce::MemoryBlock& component)
{
    constexpr juce::int64 dataAt = 48;
    juce::MemoryOutputStream out;
    out.write ("VST3", 4);
    out.writeInt (1);
    out.writeRepeatedByte ('0', 32);
    out.writeInt64 (dataAt + (juce::int64) component.getSize());
    out << component;
    out.write ("List", 4);
    out.writeInt (1);
    out.write ("Comp", 4);
    out.writeInt64 (dataAt);
    out.writeInt64 ((juce::int64) component.getSize());
    return out.getMemoryBlock();
}

struct StateCase
{
    std::string name;
    juce::MemoryBlock bytes;
    Outcome outcome;
};

class Vst3DamagedState : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (source.isLoaded()) << source.getLoadError().toStdString();
        ASSERT_TRUE (target.isLoaded()) << target.getLoadError().toStdString();

        fresh = componentState (target);
        freshValues = hostValues (target);

        // A project a fresh instance does not hold: edits in two programs, the second
        // one current. (Values a document's five decimals and the parameters' grid both
        // hold exactly, so the host reads back the very floats it sent.)
        source.prepare();
        for (const auto& [name, value] : { std::pair { "rate", 0.25f }, { "mix", 0.75f }, { "reverseOn", 1.0f } })
            source.findParameterNamed (name)->setValueNotifyingHost (value);
        runBlock (source);
        source.plugin().setCurrentProgram (5);
        runBlock (source);
        for (const auto& [name, value] : { std::pair { "depth", 0.125f }, { "stereoOn", 1.0f }, { "width", 0.625f } })
            source.findParameterNamed (name)->setValueNotifyingHost (value);
        runBlock (source);
        saved = componentState (source);
        savedValues = hostValues (source);
        ASSERT_GT (saved.getSize(), chunkAt);
        ASSERT_NE (freshValues, savedValues);
    }

    // Restores the bytes into an instance holding a fresh state, checks what it holds (and
    // unless told otherwise, what it writes), then puts the fresh state back.
    void expectOutcome (const StateCase& state, bool checkWrittenState = true)
    {
        SCOPED_TRACE (state.name);
        restoreComponentState (target, state.bytes);

        const auto values = hostValues (target);
        for (size_t index = 0; index < values.size(); ++index)
            EXPECT_TRUE (values[index] >= 0.0f && values[index] <= 1.0f) << "parameter " << index << ": " << values[index];
        bool isFresh = values == freshValues;
        bool isSaved = values == savedValues;

        if (checkWrittenState)
        {
            const auto written = componentState (target);
            const auto patch = patchIn (written);
            ASSERT_NE (patch, nullptr);
            int stored = 0;
            expectStoredValuesInRange (*patch, stored);
            EXPECT_GT (stored, 0);
            isFresh = isFresh && written == fresh;
            isSaved = isSaved && patch->isEquivalentTo (patchIn (saved).get(), false);
        }

        if (state.outcome == Outcome::refused)
            EXPECT_TRUE (isFresh) << "a damaged state was applied";
        else if (state.outcome == Outcome::restored)
            EXPECT_TRUE (isSaved) << "an intact state was not read";
        else
            EXPECT_TRUE (isFresh || isSaved) << "a state was partly applied";

        if (! isFresh)
            restoreComponentState (target, fresh);
    }

    HostedWhirlane source, target;
    juce::MemoryBlock fresh, saved;
    std::vector<float> freshValues, savedValues;
};
} // namespace

//==============================================================================
TEST_F (Vst3DamagedState, IntactStatesRestoreExactly)
{
    // The block as written, the bank without its "VstW" header, the plain data without
    // either (as a VST3 build that never replaced a VST2 one writes it), and a whole
    // VST3 preset file around the block.
    const auto plain = slice (saved, chunkAt, saved.getSize() - chunkAt);
    const StateCase cases[] = {
        { "Block", saved, Outcome::restored },
        { "BankOnly", slice (saved, bankAt, saved.getSize() - bankAt), Outcome::restored },
        { "Plain", plain, Outcome::restored },
        { "PresetFile", presetFileHolding (saved), Outcome::restored },
    };
    for (const auto& intact : cases)
    {
        expectOutcome (intact);
        restoreComponentState (target, intact.bytes);
        EXPECT_TRUE (componentState (target) == saved) << intact.name;
        restoreComponentState (target, fresh);
    }
}

TEST_F (Vst3DamagedState, EveryCutIsRefused)
{
    // Writing the state after each of twenty thousand cuts would take minutes; a cut that
    // changed what is stored without a host value would still show in the state at the end.
    for (size_t length = 0; length < saved.getSize(); ++length)
    {
        expectOutcome ({ "first " + std::to_string (length) + " bytes", slice (saved, 0, length), Outcome::refused }, false);
        if (HasFailure())
            return;
    }
    EXPECT_TRUE (componentState (target) == fresh);
}

TEST_F (Vst3DamagedState, HeaderFieldsSetToStrayValues)
{
    // Fields the reader relies on refuse any other value; the rest say nothing about the
    // data and never did.
    struct Field
    {
        const char* name;
        size_t offset;
        bool checked;
        juce::uint32 otherValueRead = 0;
    };
    const Field fields[] = {
        { "VstW", 0, true },
        { "HeaderLength", 4, true },
        { "HeaderVersion", 8, true },
        { "BypassFlag", 12, false },
        { "CcnK", bankAt, true },
        { "ByteCount", bankAt + 4, false },
        { "FBCh", bankAt + 8, true },
        { "BankVersion", bankAt + 12, true, 1 },
        { "PluginId", bankAt + 16, true },
        { "PluginVersion", bankAt + 20, false },
        { "ProgramCount", bankAt + 24, false },
        { "CurrentProgram", bankAt + 28, false },
        { "ChunkSize", chunkSizeAt, true },
    };

    for (const auto& field : fields)
    {
        const auto trueValue = juce::ByteOrder::bigEndianInt (saved.begin() + field.offset);
        for (const juce::uint32 value : { 0u, 0xffffffffu, 0x7fffffffu, trueValue + 1, trueValue - 1 })
        {
            const bool read = ! field.checked || value == trueValue || (field.otherValueRead != 0 && value == field.otherValueRead);
            expectOutcome ({ std::string (field.name) + " = " + std::to_string (value), withBigEndian (saved, field.offset, value),
                             read ? Outcome::restored : Outcome::refused });
        }
    }
}

TEST_F (Vst3DamagedState, PrivateDataSizeSetToStrayValues)
{
    const auto at = saved.getSize() - privateSizeFromEnd;
    const auto trueSize = juce::ByteOrder::littleEndianInt64 (saved.begin() + at);
    const struct
    {
        juce::uint64 value;
        Outcome outcome;
    } sizes[] = { { 0, Outcome::either },
                  { ~0ull, Outcome::refused },
                  { 0x7fffffffffffffffull, Outcome::refused },
                  { (juce::uint64) saved.getSize(), Outcome::refused },
                  { trueSize + 1, Outcome::either },
                  { trueSize - 1, Outcome::either } };

    for (const auto& size : sizes)
        expectOutcome ({ "private size " + std::to_string (size.value), withLittleEndian64 (saved, at, size.value), size.outcome });
}

TEST_F (Vst3DamagedState, PresetFileWithStrayOffsets)
{
    const auto file = presetFileHolding (saved);
    const auto listAt = file.getSize() - 28;
    const auto entryAt = listAt + 8;
    const StateCase cases[] = {
        { "ListPastTheEnd", withLittleEndian64 (file, 40, file.getSize()), Outcome::refused },
        { "ListOffsetNegative", withLittleEndian64 (file, 40, ~0ull), Outcome::refused },
        { "EntryCountHuge", withLittleEndian64 (file, listAt + 4, 0xffffffffull | ((juce::uint64) 'C' << 32)), Outcome::refused },
        { "CompOffsetNegative", withLittleEndian64 (file, entryAt + 4, ~0ull), Outcome::refused },
        { "CompSizeOneLonger", withLittleEndian64 (file, entryAt + 12, saved.getSize() + 1), Outcome::refused },
        { "CompSizeHuge", withLittleEndian64 (file, entryAt + 12, 0x7fffffffffffffffull), Outcome::refused },
        { "CutInTheList", slice (file, 0, file.getSize() - 1), Outcome::refused },
    };
    for (const auto& state : cases)
        expectOutcome (state);
}

TEST_F (Vst3DamagedState, ShortAndRandomStatesAreRefused)
{
    juce::Random random (9);
    std::vector<StateCase> cases;
    for (size_t length = 0; length <= 16; ++length)
    {
        cases.push_back ({ std::to_string (length) + " random bytes", randomBytes (random, length), Outcome::refused });
        cases.push_back ({ std::to_string (length) + " zero bytes", juce::MemoryBlock (length, true), Outcome::refused });
    }
    for (const size_t length : { (size_t) 100, (size_t) 5000, saved.getSize() })
    {
        cases.push_back ({ std::to_string (length) + " random bytes", randomBytes (random, length), Outcome::refused });

        // Behind an intact header whose sizes fit them, the bytes reach the processor.
        auto framed = slice (saved, 0, chunkAt);
        framed.append (randomBytes (random, length).getData(), length);
        cases.push_back ({ std::to_string (length) + " random bytes in the bank",
                           withBigEndian (framed, chunkSizeAt, (juce::uint32) length), Outcome::refused });
    }
    for (const auto& state : cases)
        expectOutcome (state);
}
