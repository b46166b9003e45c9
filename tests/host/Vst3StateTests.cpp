/*
 * Round-trips host state between two hosted instances. source is edited and saved; restored loads
 * the saved or altered bytes. The tests then compare the embedded patch XML, every host-visible
 * value, the current program and rendered noise. Helpers find JUCE's binary XML envelope inside
 * the VST3 component bytes to read the patch, and rebuild a state with an edited patch, random
 * bytes or a truncated envelope. Programs are picked either with setCurrentProgram or by setting
 * the wrapper's Program parameter to program / 11, so twelve programs span 0 to 1. Each edit is
 * followed by a processed block, so it reaches the processor before state is saved or the program
 * changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "tests/support/ExpectedParameters.h"
#include "tests/support/HostedWhirlane.h"
#include "tests/support/ProcessorTestSupport.h"
#include "tests/support/Vst3Document.h"

// Host state and programs as a DAW handles them through the built bundle: saved with a
// project, loaded into a new instance, picked from the host's program list.

namespace
{
using namespace Vst3Document;
using Settings = std::vector<std::pair<const char*, float>>;

// Program 5 of 0 to 11; its Program parameter value is 5/11, about 0.4545.
constexpr int programFive = 5;

// Linear search by displayed name, where the first match wins. Returns null when nothing matches,
// which apply reports as a failure.
juce::AudioProcessorParameter* parameterNamed (HostedWhirlane& host, const juce::String& name)
{
    for (auto* parameter : host.plugin().getParameters())
        if (parameter->getName (1024) == name)
            return parameter;
    return nullptr;
}

void apply (HostedWhirlane& host, const Settings& settings)
{
    for (const auto& [name, value] : settings)
    {
        auto* parameter = parameterNamed (host, name);
        // A failed ASSERT returns from apply only; the remaining settings are skipped and the
        // caller goes on.
        ASSERT_NE (parameter, nullptr) << name;
        parameter->setValueNotifyingHost (value);
    }
}

// Every parameter the host sees, the wrapper's "Bypass" and "Program" included.
std::vector<float> hostValues (HostedWhirlane& host)
{
    std::vector<float> values;
    for (auto* parameter : host.plugin().getParameters())
        values.push_back (parameter->getValue());
    return values;
}

juce::MemoryBlock hostState (HostedWhirlane& host)
{
    juce::MemoryBlock state;
    host.plugin().getStateInformation (state);
    return state;
}

void setHostState (HostedWhirlane& host, const juce::MemoryBlock& state)
{
    host.plugin().setStateInformation (state.getData(), (int) state.getSize());
}

//==============================================================================
std::unique_ptr<juce::XmlElement> patchIn (const juce::MemoryBlock& state)
{
    // The component bytes hold other data before the envelope. envelopeOffset gives the envelope's
    // position, or a negative value when none is found, which yields a null patch.
    const auto bytes = componentBytes (state);
    const int offset = envelopeOffset (bytes);
    if (offset < 0)
        return {};
    // Reads from the offset to the end of the component bytes.
    return juce::AudioProcessor::getXmlFromBinary (bytes.begin() + offset, (int) bytes.getSize() - offset);
}

juce::String patchText (HostedWhirlane& host)
{
    const auto patch = patchIn (hostState (host));
    // An empty string marks an unreadable patch, so text comparisons also cover a missing
    // envelope.
    return patch != nullptr ? patch->toString() : juce::String();
}

juce::MemoryBlock withPatch (const juce::MemoryBlock& state, const juce::XmlElement& patch)
{
    juce::MemoryBlock envelope;
    // copyXmlToBinary writes the format getXmlFromBinary reads, so patchIn can read the patch back
    // from the new state.
    juce::AudioProcessor::copyXmlToBinary (patch, envelope);
    return withChunk (state, envelope.getData(), envelope.getSize());
}

//==============================================================================
juce::XmlElement& properties (juce::XmlElement& patch)
{
    // Expects a Properties child. Under it, the patch holds one element per program and, under
    // each program, one element per channel, each addressed by position.
    return *patch.getChildByName ("Properties");
}

juce::XmlElement& channelOf (juce::XmlElement& patch, int program, int channel)
{
    // program and channel are child positions: program 5, channel 1 is the second child of the
    // sixth program element.
    return *properties (patch).getChildElement (program)->getChildElement (channel);
}

void setStoredValue (juce::XmlElement& channel, const char* name, const char* text)
{
    // A stored value is the child whose property attribute names it. Its text is replaced, while
    // the element and its attributes are kept.
    auto* value = channel.getChildByAttribute ("property", name);
    value->deleteAllTextElements();
    value->addTextElement (text);
}

// Values the host shows for the program that holds these edits over the factory values.
void expectHostShows (HostedWhirlane& host, const Settings& edits)
{
    for (int index = 0; index < numExpectedParameters; ++index)
    {
        const auto& row = expectedParameters[index];
        // A later edit with the same name wins, and parameters without an edit keep their table
        // default.
        float expected = row.defaultValue;
        for (const auto& [name, value] : edits)
            if (juce::String (name) == row.name)
                expected = value;
        // Only the plug-in's own parameters are checked, by position, within 1e-6.
        EXPECT_NEAR (host.plugin().getParameters()[index]->getValue(), expected, 1.0e-6f) << row.name;
    }
}

// As in a running session: what the host changed reaches the plug-in's processor with the
// next block, before the host does anything else.
void runBlock (HostedWhirlane& host)
{
    juce::AudioBuffer<float> silence (2, HostedWhirlane::blockSize);
    silence.clear();
    host.process (silence);
}

// The host skips a prepare at the rate and size it already runs at, so starting afresh
// takes a release first.
void restart (HostedWhirlane& host)
{
    host.plugin().releaseResources();
    host.prepare();
}

juce::AudioBuffer<float> listen (HostedWhirlane& host)
{
    // Seed 7 in every instance, so a difference found by buffersEqual comes from processing, not
    // from the input.
    auto buffer = noiseBuffer (2, 16 * HostedWhirlane::blockSize, 7);
    host.process (buffer);
    return buffer;
}

// A project worth saving: edits in program 0, then program 5 picked and edited.
const Settings programZeroEdits { { "rate", 0.3f }, { "mix", 0.2f }, { "reverseOn", 1.0f } };
const Settings programFiveEdits { { "depth", 0.1f }, { "stereoOn", 1.0f }, { "rateSync", 8.0f / 18.0f }, { "width", 0.75f } };

void editProject (HostedWhirlane& host)
{
    // Prepared first, so the runBlock calls can process.
    host.prepare();
    apply (host, programZeroEdits);
    runBlock (host);
    // A block runs between steps, so program 0's edits are processed before program 5 is picked,
    // and the switch is processed before program 5 is edited.
    host.plugin().setCurrentProgram (programFive);
    runBlock (host);
    apply (host, programFiveEdits);
    runBlock (host);
}

class Vst3State : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (source.isLoaded()) << source.getLoadError().toStdString();
        ASSERT_TRUE (restored.isLoaded()) << restored.getLoadError().toStdString();
    }

    // source is edited and saved; restored receives states and is compared with it.
    HostedWhirlane source, restored;
};
} // namespace

//==============================================================================
TEST_F (Vst3State, NewInstanceGetsTheSamePatchParametersProgramAndSound)
{
    editProject (source);
    const auto state = hostState (source);
    const auto patch = patchIn (state);
    // Without an envelope, every later patch check would be meaningless, so the test stops here.
    ASSERT_NE (patch, nullptr) << "no JUCE envelope in the component state";
    EXPECT_TRUE (patch->hasTagName ("tavoriPatch"));
    // activePreset is stored as text; 5 is the program picked in editProject.
    EXPECT_EQ (properties (*patch).getStringAttribute ("activePreset"), "5");

    // A project being loaded: state first, then the audio starts.
    setHostState (restored, state);

    // The same patch text and byte-identical component state show that the load neither lost nor
    // rewrote anything.
    EXPECT_EQ (patchText (restored), patch->toString());
    EXPECT_TRUE (componentBytes (hostState (restored)) == componentBytes (state));
    EXPECT_EQ (restored.plugin().getCurrentProgram(), programFive);
    expectHostShows (restored, programFiveEdits);

    // source was already prepared at this rate and size, so it needs the release first; restored
    // has never been prepared.
    restart (source);
    restored.prepare();
    // Both instances render the same seeded noise from a fresh start, so equal buffers show the
    // restored sound matches.
    EXPECT_TRUE (buffersEqual (listen (restored), listen (source)));
}

TEST_F (Vst3State, StateWithBothChannelsOfAProgram)
{
    // Channel B of program 5 active, each channel with its own depth and preset file.
    const auto fresh = hostState (source);
    // Built from a fresh instance's state, so program 5's other values are factory ones.
    auto patch = patchIn (fresh);
    ASSERT_NE (patch, nullptr);
    properties (*patch).setAttribute ("activePreset", programFive);
    // activeChannel 1 selects the second channel element, channel B.
    properties (*patch).getChildElement (programFive)->setAttribute ("activeChannel", 1);
    // Values are stored as text with five decimals.
    setStoredValue (channelOf (*patch, programFive, 0), "depth", "0.20000");
    setStoredValue (channelOf (*patch, programFive, 1), "depth", "0.60000");
    channelOf (*patch, programFive, 1).setAttribute ("presetPath", "Warm Chorale.lwhlp");

    setHostState (restored, withPatch (fresh, *patch));

    EXPECT_EQ (restored.plugin().getCurrentProgram(), programFive);
    // Channel B is active, so the host shows its depth of 0.6, not channel A's 0.2, and everything
    // else at factory values.
    expectHostShows (restored, { { "depth", 0.6f } });
    EXPECT_EQ (patchText (restored), patch->toString());

    // The host's program list names programs through the wrapper's "Program" parameter.
    auto* program = parameterNamed (restored, "Program");
    ASSERT_NE (program, nullptr);
    // Program p sits at p / 11. Program 5's expected name is channel B's preset file without its
    // extension, while untouched program 4 keeps the factory name.
    EXPECT_EQ (program->getText (programFive / 11.0f, 1024), "Warm Chorale");
    EXPECT_EQ (program->getText (4 / 11.0f, 1024), "Black Hole");

    // Leaving the program and coming back brings channel B back.
    restored.prepare();
    // Prepared before switching, so each switch is processed by a block.
    restored.plugin().setCurrentProgram (2);
    runBlock (restored);
    EXPECT_EQ (restored.plugin().getCurrentProgram(), 2);
    restored.plugin().setCurrentProgram (programFive);
    runBlock (restored);
    // A fresh source with only depth 0.6 on program 0 is the reference sound for program 5 with
    // channel B active.
    source.prepare();
    apply (source, { { "depth", 0.6f } });
    runBlock (source);
    EXPECT_TRUE (buffersEqual (listen (restored), listen (source)));
}

//==============================================================================
namespace
{
struct StateEditCase
{
    const char* name;
    std::function<void (juce::XmlElement& properties)> edit;
};

void PrintTo (const StateEditCase& stateCase, std::ostream* out)
{
    *out << stateCase.name;
}

// A host state is read whichever version or product wrote it.
const StateEditCase readableStates[] = {
    { "NewerVersion",
      [] (juce::XmlElement& p) {
          // A version above the one this build writes must still load.
          p.setAttribute ("deviceVersion", "9.9.9");
          p.setAttribute ("presetVersion", "1.1");
      } },
    { "AnotherProductsId", [] (juce::XmlElement& p) { p.setAttribute ("deviceProductID", "com.example.other"); } },
};

// Reuses Vst3State's two instances and its SetUp, with the edit case as the test parameter.
class Vst3StateRead : public Vst3State, public testing::WithParamInterface<StateEditCase>
{
};
} // namespace

TEST_P (Vst3StateRead, IsReadLikeOurOwn)
{
    editProject (source);
    const auto state = hostState (source);
    auto patch = patchIn (state);
    ASSERT_NE (patch, nullptr);
    // Only the attributes of Properties change; the program contents stay as editProject left
    // them.
    GetParam().edit (properties (*patch));

    setHostState (restored, withPatch (state, *patch));

    // Written back in our own version, so identical to the state it was made from.
    EXPECT_EQ (patchText (restored), patchText (source));
    EXPECT_EQ (restored.plugin().getCurrentProgram(), programFive);
    expectHostShows (restored, programFiveEdits);
}

INSTANTIATE_TEST_SUITE_P (States, Vst3StateRead, testing::ValuesIn (readableStates),
                          [] (const testing::TestParamInfo<StateEditCase>& info) { return std::string (info.param.name); });

//==============================================================================
namespace
{
struct ForeignStateCase
{
    const char* name;
    std::function<juce::MemoryBlock (const juce::MemoryBlock& state)> make;
};

void PrintTo (const ForeignStateCase& stateCase, std::ostream* out)
{
    *out << stateCase.name;
}

// Seed 11, so every run and every case gets the same bytes.
juce::MemoryBlock garbage (size_t size)
{
    juce::MemoryBlock bytes (size);
    juce::Random random (11);
    random.fillBitsRandomly (bytes.getData(), bytes.getSize());
    return bytes;
}

const ForeignStateCase foreignStates[] = {
    { "AnotherRoot",
      [] (const juce::MemoryBlock& state) {
          // Renames only the root tag; the content under it stays a readable patch.
          auto patch = patchIn (state);
          patch->setTagName ("otherPatch");
          return withPatch (state, *patch);
      } },
    { "GarbageInTheBank",
      [] (const juce::MemoryBlock& state) {
          // 600 random bytes take the envelope's place, and the rest of the state is kept.
          const auto bytes = garbage (600);
          return withChunk (state, bytes.getData(), bytes.getSize());
      } },
    { "GarbageWithoutTheBank", [] (const juce::MemoryBlock& state) { return withComponentBytes (state, garbage (600)); } },
    { "CutShort",
      [] (const juce::MemoryBlock& state) {
          // Keeps the first half of the envelope's bytes, so the envelope ends partway through.
          juce::MemoryBlock envelope;
          juce::AudioProcessor::copyXmlToBinary (*patchIn (state), envelope);
          return withChunk (state, envelope.getData(), envelope.getSize() / 2);
      } },
};

class Vst3StateForeign : public Vst3State, public testing::WithParamInterface<ForeignStateCase>
{
};
} // namespace

TEST_P (Vst3StateForeign, ChangesNothing)
{
    // Made from a fresh instance's state, so a document read by mistake shows.
    const auto freshState = hostState (source);
    // restored first loads the edited project, so it sits on program 5 with edits. A foreign state
    // read by mistake would move it back to the fresh instance's program and values.
    editProject (source);
    setHostState (restored, hostState (source));
    const auto patchBefore = patchText (restored);
    // Every value, including the wrapper's Bypass and Program.
    const auto valuesBefore = hostValues (restored);

    // Every case is built from freshState, which was taken before editProject.
    setHostState (restored, GetParam().make (freshState));

    EXPECT_EQ (patchText (restored), patchBefore);
    EXPECT_EQ (hostValues (restored), valuesBefore);
    EXPECT_EQ (restored.plugin().getCurrentProgram(), programFive);
}

INSTANTIATE_TEST_SUITE_P (States, Vst3StateForeign, testing::ValuesIn (foreignStates),
                          [] (const testing::TestParamInfo<ForeignStateCase>& info) { return std::string (info.param.name); });

//==============================================================================
TEST_F (Vst3State, TwelveProgramsNamedAfterTheirPreset)
{
    auto& plugin = source.plugin();
    // The ASSERT guards the loop's fixed count of 12.
    ASSERT_EQ (plugin.getNumPrograms(), 12);
    for (int index = 0; index < 12; ++index)
        EXPECT_EQ (plugin.getProgramName (index), "Black Hole") << index;
    EXPECT_EQ (plugin.getCurrentProgram(), 0);
}

namespace
{
struct ProgramChangeCase
{
    const char* name;
    std::function<void (HostedWhirlane& host, int program)> select;
};

void PrintTo (const ProgramChangeCase& changeCase, std::ostream* out)
{
    *out << changeCase.name;
}

// Program p maps to p / 11 on the wrapper's Program parameter, so program 0 is 0.0 and program 11
// is 1.0.
const ProgramChangeCase programChanges[] = {
    { "ProgramList", [] (HostedWhirlane& host, int program) { host.plugin().setCurrentProgram (program); } },
    { "ProgramParameter",
      [] (HostedWhirlane& host, int program) { parameterNamed (host, "Program")->setValueNotifyingHost ((float) program / 11.0f); } },
};

class Vst3ProgramChange : public Vst3State, public testing::WithParamInterface<ProgramChangeCase>
{
protected:
    void select (int program)
    {
        // A failed ASSERT here returns from select only; the test body then continues.
        GetParam().select (source, program);
        ASSERT_EQ (source.plugin().getCurrentProgram(), program);
        const auto patch = patchIn (hostState (source));
        ASSERT_NE (patch, nullptr);
        // The saved patch must record the same program the host reports.
        EXPECT_EQ (properties (*patch).getIntAttribute ("activePreset"), program);
    }
};
} // namespace

TEST_P (Vst3ProgramChange, SelectsTheProgramAndItsSound)
{
    ASSERT_NE (parameterNamed (source, "Program"), nullptr);
    source.prepare();
    apply (source, programZeroEdits);
    // Program 0 now holds edits, while program 3 holds none.
    runBlock (source);

    // Program 3 is untouched: it sounds like a fresh instance.
    select (3);
    // restored is fresh, so it is the reference for an untouched program.
    restored.prepare();
    EXPECT_TRUE (buffersEqual (listen (source), listen (restored)));

    // This depth edit lands on program 3, the current program.
    apply (source, { { "depth", 0.4f } });
    runBlock (source);
    select (0);
    // neverLeft takes program 0's edits without ever switching programs, which makes it the
    // reference for returning to program 0.
    HostedWhirlane neverLeft;
    apply (neverLeft, programZeroEdits);
    // Prepared after the edits, unlike source, which was prepared before them.
    neverLeft.prepare();
    EXPECT_TRUE (buffersEqual (listen (source), listen (neverLeft)));

    // Program 3 kept its own edit.
    const auto patch = patchIn (hostState (source));
    ASSERT_NE (patch, nullptr);
    // Stored as text with five decimals, in channel 0 of program 3.
    EXPECT_EQ (channelOf (*patch, 3, 0).getChildByAttribute ("property", "depth")->getAllSubText(), "0.40000");
}

INSTANTIATE_TEST_SUITE_P (Hosts, Vst3ProgramChange, testing::ValuesIn (programChanges),
                          [] (const testing::TestParamInfo<ProgramChangeCase>& info) { return std::string (info.param.name); });
