/*
 * Checks how the processor handles its state. It covers the state document it writes and round
 * trips of host state and per-program state. It covers readPreset's result codes and value
 * decoding, channel switching and copying, and preset comparison. It also covers program
 * selection, clamping of oversized or out-of-range documents, refusal of unreadable host data, and
 * saving and loading preset files. The processor holds 12 programs, each with two channels of 14
 * values and a preset path per channel; the live parameters follow the current program's active
 * channel. writePreset and readPreset take a flag: true handles a single preset, false handles a
 * full state document covering every program.
 */
#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "plugin/PresetDocument.h"
#include "plugin/SafeXml.h"
#include "tests/support/ProcessorTestSupport.h"

namespace
{
using Processor = LumikerWhirlaneAudioProcessor;

// Renders the full state document to text, so two processors can be compared with a single string
// equality.
juce::String stateText (Processor& processor)
{
    return processor.writePreset (false)->toString();
}

// Wraps values in a preset document with the given product id and presetVersion, with
// deviceVersion fixed at 1.0.0; it returns null only if the assembled text fails to parse.
std::unique_ptr<juce::XmlElement> presetWith (const juce::String& productId, const juce::String& version, const juce::String& values)
{
    return juce::parseXML ("<tavoriPatch version=\"1.0\"><DeviceName>Lumiker Whirlane</DeviceName>"
                           "<Properties deviceProductID=\""
                           + productId + "\" deviceVersion=\"1.0.0\" presetVersion=\"" + version + "\">" + values
                           + "</Properties></tavoriPatch>");
}

// A Value element for the named property; the type attribute is optional, as other tests omit it.
juce::String value (const char* name, const juce::String& text)
{
    return juce::String ("<Value property=\"") + name + "\" type=\"number\">" + text + "</Value>";
}

// Every live parameter's normalized value in index order, so whole-channel equality is one vector
// comparison.
std::vector<float> liveValues (Processor& processor)
{
    std::vector<float> values;
    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());
    return values;
}
} // namespace

TEST (State, FreshStateDocumentHoldsTheFactoryTable)
{
    Processor processor;
    const auto document = processor.writePreset (false);
    ASSERT_TRUE (document->hasTagName ("tavoriPatch"));
    // The device name must be the first child of the root.
    EXPECT_EQ (document->getChildElement (0)->getAllSubText(), "Lumiker Whirlane");

    auto* properties = document->getChildByName ("Properties");
    ASSERT_NE (properties, nullptr);
    // The Properties attributes are positional: product id first, preset version "1.0" third, and
    // activePreset fourth with 0 for a fresh processor.
    EXPECT_EQ (properties->getAttributeName (0), "deviceProductID");
    EXPECT_EQ (properties->getAttributeValue (0), PresetDocument::productId);
    EXPECT_EQ (properties->getAttributeValue (2), "1.0");
    EXPECT_EQ (properties->getAttributeName (3), "activePreset");
    EXPECT_EQ (properties->getAttributeValue (3), "0");
    ASSERT_EQ (properties->getNumChildElements(), 12);

    // Factory texts for the 14 parameters in index order: booleans as true or false, numbers with
    // five decimals, and index 3 as a whole count. Every program and both channels hold this same
    // table with Black Hole.lwhlp as the path; index 4 at 0.79330 is the default that later tests
    // expect.
    const juce::StringArray texts { "true",  "false",   "0.59454", "3",       "0.79330", "0.68994", "1.00000",
                                    "false", "0.37727", "0.58013", "0.76244", "0.50000", "false",   "false" };
    for (auto* preset : properties->getChildIterator())
    {
        ASSERT_EQ (preset->getNumChildElements(), 2);
        for (auto* channel : preset->getChildIterator())
        {
            EXPECT_EQ (channel->getAttributeValue (1), "Black Hole.lwhlp");
            ASSERT_EQ (channel->getNumChildElements(), 14);
            for (int k = 0; k < 14; ++k)
                EXPECT_EQ (channel->getChildElement (k)->getAllSubText(), texts[k]) << k;
        }
    }

    // View and scale are stored as MISCELLANEOUS elements keyed by id, not as attributes of
    // Properties.
    EXPECT_EQ (document->getChildByAttribute ("id", "VIEW")->getStringAttribute ("value"), "0");
    EXPECT_EQ (document->getChildByAttribute ("id", "SCALE")->getStringAttribute ("value"), "1.0");
}

TEST (State, HostStateRoundTripsExactly)
{
    Processor source;
    // Values are set on program 0, then on program 7 channel 0, then on program 7 channel 1, so
    // the round trip must carry non-active slots as well as live ones.
    source.getParameters()[2]->setValueNotifyingHost (0.123f);
    source.setCurrentProgram (7);
    source.getParameters()[9]->setValueNotifyingHost (0.9f);
    source.switchChannel (1);
    source.getParameters()[11]->setValueNotifyingHost (0.25f);
    // Writes the table directly, with no live parameter involved, to check that paths survive the
    // round trip as stored.
    source.programs[3].presetPath[1] = "/somewhere/Else.lwhlp";
    source.uiScale = 1.5f;
    source.viewState = true;

    juce::MemoryBlock state;
    source.getStateInformation (state);
    Processor restored;
    restored.setStateInformation (state.getData(), (int) state.getSize());

    EXPECT_EQ (stateText (restored), stateText (source));
    EXPECT_EQ (restored.getCurrentProgram(), 7);
    EXPECT_EQ (restored.activeProgram().activeChannel.load(), 1);
    EXPECT_EQ (liveValues (restored), liveValues (source));
    EXPECT_EQ (restored.uiScale, 1.5f);
    EXPECT_TRUE (restored.viewState);
    // The received document is kept after a successful restore.
    ASSERT_NE (restored.lastStateXml, nullptr);
}

TEST (State, ProgramStateRoundTripsBothChannels)
{
    Processor source;
    source.setCurrentProgram (2);
    source.getParameters()[4]->setValueNotifyingHost (0.2f);
    source.switchChannel (1);
    // Channel 0 keeps 0.2 and channel 1, now live, holds 0.6; both must travel in the program
    // state.
    source.getParameters()[4]->setValueNotifyingHost (0.6f);

    juce::MemoryBlock program;
    source.getCurrentProgramStateInformation (program);
    Processor restored;
    // Program state applies to the current program, so the restoring side selects program 2 first.
    restored.setCurrentProgram (2);
    restored.setCurrentProgramStateInformation (program.getData(), (int) program.getSize());

    EXPECT_EQ (restored.writeCurrentProgram()->toString(), source.writeCurrentProgram()->toString());
    EXPECT_EQ (restored.activeProgram().activeChannel.load(), 1);
    EXPECT_FLOAT_EQ (restored.getParameters()[4]->getValue(), 0.6f);
    EXPECT_FLOAT_EQ (restored.programs[2].values[0][4].load(), 0.2f);
    EXPECT_FLOAT_EQ (restored.programs[0].values[0][4].load(), 0.7933f); // other programs untouched
}

TEST (State, PresetResultCodes)
{
    struct Case
    {
        const char* what;
        std::unique_ptr<juce::XmlElement> document;
        int result;
        bool applied;
    };
    // Codes traced here: 1 for a current-version preset, applied; 4 for a newer preset version,
    // still applied; 2 for another product, not applied; 0 for a wrong root, missing Properties or
    // null document.
    Case cases[] = {
        { "current version", presetWith (PresetDocument::productId, "1.0", value ("depth", "0.25")), 1, true },
        { "newer version", presetWith (PresetDocument::productId, "1.1", value ("depth", "0.25")), 4, true },
        { "another product", presetWith ("com.example.other", "1.0", value ("depth", "0.25")), 2, false },
        { "wrong root", juce::parseXML ("<patch><Properties/></patch>"), 0, false },
        { "no properties", juce::parseXML ("<tavoriPatch><DeviceName/></tavoriPatch>"), 0, false },
        { "no document", nullptr, 0, false },
    };

    for (auto& c : cases)
    {
        Processor processor;
        // Preparing builds the rotary module, whose value for index 4 must match the live
        // parameter after every outcome.
        processor.prepareToPlay (44100.0, 256);
        EXPECT_EQ (processor.readPreset (c.document.get(), true), c.result) << c.what;
        EXPECT_FLOAT_EQ (processor.getParameters()[4]->getValue(), c.applied ? 0.25f : 0.7933f) << c.what;
        EXPECT_EQ (processor.getRotaryModule().getParameter (4), processor.getParameters()[4]->getValue()) << c.what;
        // A load must not leave the processor suspended, whether or not it applied anything.
        EXPECT_FALSE (processor.isSuspended());
    }
}

// What a host hears of a preset load: each parameter of the file once, with the file's last
// value for it, and no gesture (a load is not a user's touch).
TEST (State, PresetLoadTellsTheHostEachValueOnce)
{
    struct HostLog : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float newValue) override
        {
            heard.push_back ({ index, newValue });
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++gestures; }

        std::vector<std::pair<int, float>> heard;
        int gestures = 0;
    };

    Processor processor;
    processor.prepareToPlay (44100.0, 256);
    HostLog host;
    processor.addListener (&host);

    // Depth appears twice: the host must hear index 4 once with the last value, 0.75, and index 9
    // once with 0.5, in index order even though mix came between the two depths.
    const auto preset =
        presetWith (PresetDocument::productId, "1.0", value ("depth", "0.25") + value ("mix", "0.5") + value ("depth", "0.75"));
    EXPECT_EQ (processor.readPreset (preset.get(), true), 1);
    processor.removeListener (&host);

    const std::vector<std::pair<int, float>> expected { { 4, 0.75f }, { 9, 0.5f } };
    EXPECT_EQ (host.heard, expected);
    // Neither gesture begin nor gesture end may be sent during a load.
    EXPECT_EQ (host.gestures, 0);
}

TEST (State, ValueTextsDecodeByParameterKind)
{
    struct Case
    {
        const char* property;
        const char* text;
        int index;
        float expected;
    };
    // Booleans are trimmed, but only lower-case true counts, so True reads as 0. The rateSync
    // count maps 0 to 0 and 18 to nearly 1, and 40 clamps to 1. Width clamps to 0..1, and nan or
    // non-numeric text gives 0. Each result is checked in the processor's value table and in the
    // live parameter.
    const Case cases[] = {
        { "stereoOn", "  true ", 12, 1.0f },  { "stereoOn", "True", 12, 0.0f },
        { "onBypass", "false", 0, 0.0f },     { "rateSync", "18", 3, 18.0f / 18.000001f },
        { "rateSync", "0", 3, 0.0f },         { "rateSync", "40", 3, 1.0f },
        { "width", "0.12345", 11, 0.12345f }, { "width", "7.5", 11, 1.0f },
        { "width", "-2", 11, 0.0f },          { "width", "nan", 11, 0.0f },
        { "width", "garbage", 11, 0.0f },
    };
    for (const auto& c : cases)
    {
        Processor processor;
        auto document =
            presetWith (PresetDocument::productId, "1.0", juce::String ("<Value property=\"") + c.property + "\">" + c.text + "</Value>");
        processor.readPreset (document.get(), true);
        EXPECT_NEAR (processor.getParameterFromIndex (c.index), c.expected, 1e-6f) << c.property << " = '" << c.text << "'";
        EXPECT_NEAR (processor.getParameters()[c.index]->getValue(), c.expected, 1e-5f) << c.property << " = '" << c.text << "'";
    }

    Processor processor;
    auto last = presetWith (PresetDocument::productId, "1.0", value ("rateSync", "18"));
    processor.readPreset (last.get(), true);
    // A count of 18 selects the choice named 1/32T.
    EXPECT_EQ (processor.rateSync->getCurrentChoiceName(), "1/32T");
}

TEST (State, UnknownPropertiesAreSkippedAndMissingOnesKept)
{
    Processor processor;
    processor.getParameters()[5]->setValueNotifyingHost (0.3f);
    // The misspelled property and the unknown element are skipped; depth keeps 0.7933, mix becomes
    // 0.2, and index 5, which the preset does not name, keeps its live 0.3.
    auto document = presetWith (PresetDocument::productId, "1.0", value ("depht", "0.1") + value ("mix", "0.2") + "<Other/>");
    processor.readPreset (document.get(), true);
    EXPECT_FLOAT_EQ (processor.getParameterFromIndex (4), 0.7933f);
    EXPECT_FLOAT_EQ (processor.getParameterFromIndex (9), 0.2f);
    EXPECT_FLOAT_EQ (processor.getParameterFromIndex (5), 0.3f);
}

TEST (State, ChannelSwitchAndCopy)
{
    Processor processor;
    processor.prepareToPlay (44100.0, 128);
    processor.getParameters()[4]->setValueNotifyingHost (0.1f);
    const auto channelA = liveValues (processor);

    processor.switchChannel (1);
    // Switching loads channel B's stored values into the live parameters.
    EXPECT_FLOAT_EQ (processor.getParameters()[4]->getValue(), 0.7933f); // B still holds the defaults
    processor.getParameters()[4]->setValueNotifyingHost (0.9f);
    processor.switchChannel (0);
    EXPECT_EQ (liveValues (processor), channelA);
    // Switching away stores the live values into the channel being left, so programs[0].values[1]
    // now holds B's 0.9.
    EXPECT_FLOAT_EQ (processor.programs[0].values[1][4].load(), 0.9f);

    // Copies the active channel A, values and preset path, over B; B's stored 0.9 becomes 0.1.
    processor.copyChannel();
    EXPECT_FLOAT_EQ (processor.programs[0].values[1][4].load(), 0.1f);
    EXPECT_EQ (processor.programs[0].presetPath[1], "Black Hole.lwhlp");
    processor.switchChannel (1);
    EXPECT_EQ (liveValues (processor), channelA);
    // After the switch, the DSP module must also be fed B's new values, not just the parameters.
    EXPECT_FLOAT_EQ (processor.getRotaryModule().getParameter (4), 0.1f);
}

TEST (State, CompareFindsChangesAboveTheTolerance)
{
    Processor processor;
    // A single-channel preset of the current state; comparePreset returns true only when the live
    // values differ from it.
    const auto preset = processor.writePreset (true);
    EXPECT_FALSE (processor.comparePreset (preset.get()));
    // A change of 0.001 must count as a difference.
    processor.getParameters()[2]->setValueNotifyingHost (processor.getParameters()[2]->getValue() + 0.001f);
    EXPECT_TRUE (processor.comparePreset (preset.get()));

    Processor other;
    other.getParameters()[12]->setValueNotifyingHost (1.0f);
    EXPECT_TRUE (other.comparePreset (preset.get()));
    // A null document and one with no values both report no difference.
    EXPECT_FALSE (other.comparePreset (nullptr));
    auto empty = juce::parseXML ("<tavoriPatch/>");
    EXPECT_FALSE (other.comparePreset (empty.get()));
}

TEST (State, ProgramsAreSelectedWithinTheTable)
{
    Processor processor;
    processor.setCurrentProgram (4);
    processor.programChanged = false;
    // Indexes outside 0..11 are ignored: the current program stays 4 and programChanged is not
    // raised.
    for (int bad : { 12, -1 })
    {
        processor.setCurrentProgram (bad);
        EXPECT_EQ (processor.getCurrentProgram(), 4);
        EXPECT_FALSE (processor.programChanged.load());
    }
    EXPECT_EQ (processor.getNumPrograms(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ (processor.getProgramName (i), "Black Hole");
    // The name is the file name of channel 0's path without its extension, and empty for an index
    // outside the table.
    EXPECT_EQ (processor.getProgramName (12), "");
    processor.programs[1].presetPath[0] = "/tmp/Some Where/Warm Chorale.lwhlp";
    EXPECT_EQ (processor.getProgramName (1), "Warm Chorale");
}

TEST (State, StateWithoutAMatchingActivePreset)
{
    // A state document whose Properties has three positional attributes, an optional activePreset,
    // and program 0 with active channel 1 and a path for each channel.
    const auto stateWith = [] (const juce::String& activePreset) {
        return juce::parseXML ("<tavoriPatch><Properties a=\"x\" b=\"1.0.0\" c=\"1.0\"" + activePreset
                               + "><Preset preset=\"0\" activeChannel=\"1\"><Channel channel=\"0\" presetPath=\"A.lwhlp\"/>"
                                 "<Channel channel=\"1\" presetPath=\"B.lwhlp\"/></Preset></Properties></tavoriPatch>");
    };

    Processor processor;
    processor.setCurrentProgram (5);
    auto noAttribute = stateWith ("");
    // A full state read returns 5, and with no activePreset program 0 becomes current with its
    // stored channel 1.
    EXPECT_EQ (processor.readPreset (noAttribute.get(), false), 5);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.activeProgram().activeChannel.load(), 1);

    processor.setCurrentProgram (5);
    auto noMatch = stateWith (" activePreset=\"9\"");
    // An activePreset that matches no Preset element still selects program 0, now on channel 0,
    // whose path gives the name A.
    processor.readPreset (noMatch.get(), false);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.activeProgram().activeChannel.load(), 0);
    EXPECT_EQ (processor.getProgramName (0), "A");
}

TEST (State, ExcessProgramsChannelsAndOddValuesStayInsideTheTable)
{
    // Twenty programs with five channels each, far more than the 12 by 2 table holds. Program 3
    // asks for channel 7 and every other program for -4, and each channel sets mix to 3.5 and
    // depth to -1.
    juce::String presets;
    for (int p = 0; p < 20; ++p)
    {
        presets << "<Preset preset=\"" << p << "\" activeChannel=\"" << (p == 3 ? "7" : "-4") << "\">";
        for (int c = 0; c < 5; ++c)
            presets << "<Channel channel=\"" << c << "\" presetPath=\"P" << p << "C" << c << "\">" << value ("mix", "3.5")
                    << value ("depth", "-1") << "</Channel>";
        presets << "</Preset>";
    }
    auto document = juce::parseXML ("<tavoriPatch><Properties a=\"\" b=\"\" c=\"\" activePreset=\"15\">" + presets
                                    + "</Properties><MISCELLANEOUS id=\"SCALE\" value=\"1e30\"/></tavoriPatch>");

    Processor processor;
    // activePreset 15 lies outside the table, so program 0 is selected.
    EXPECT_EQ (processor.readPreset (document.get(), false), 5);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    // A scale of 1e30 is clamped to 2.0.
    EXPECT_EQ (processor.uiScale, 2.0f);
    for (auto& program : processor.programs)
    {
        EXPECT_GE (program.activeChannel.load(), 0);
        EXPECT_LE (program.activeChannel.load(), 1);
        for (auto& channel : program.values)
            for (auto& v : channel)
                EXPECT_TRUE (v.load() >= 0.0f && v.load() <= 1.0f);
    }
    // Channel 7 clamps to 1, and -4 clamps to 0 under the bounds checked above.
    EXPECT_EQ (processor.programs[3].activeChannel.load(), 1);
    // Program 11 and channel 1 are the last slots kept; the surplus is dropped, not wrapped
    // around.
    EXPECT_EQ (processor.programs[11].presetPath[1], "P11C1");
    // Mix 3.5 clamps to 1.0 and depth -1 clamps to 0.0.
    EXPECT_EQ (processor.programs[0].values[0][9].load(), 1.0f);
    EXPECT_EQ (processor.programs[0].values[0][4].load(), 0.0f);
}

TEST (State, UnreadableHostDataChangesNothing)
{
    Processor processor;
    const auto before = stateText (processor);
    const char garbage[] = "not a state at all";
    // Text that is not a state, a null pointer and a three-byte program state must all leave the
    // state and lastStateXml untouched.
    processor.setStateInformation (garbage, (int) sizeof (garbage));
    processor.setStateInformation (nullptr, 0);
    processor.setCurrentProgramStateInformation (garbage, 3);
    EXPECT_EQ (processor.lastStateXml, nullptr);
    EXPECT_EQ (stateText (processor), before);

    // A document of another root is kept as received but changes nothing.
    juce::MemoryBlock foreign;
    // A well-formed binary XML block whose root is not tavoriPatch.
    juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("somethingElse"), foreign);
    processor.setStateInformation (foreign.getData(), (int) foreign.getSize());
    EXPECT_NE (processor.lastStateXml, nullptr);
    EXPECT_EQ (stateText (processor), before);
}

TEST (State, PresetFilesRoundTripAndFailedSavesKeepTheOldFile)
{
    const juce::TemporaryFile folder;
    ASSERT_TRUE (folder.getFile().createDirectory());
    const auto file = folder.getFile().getChildFile ("Mine.lwhlp");

    Processor writer;
    writer.getParameters()[6]->setValueNotifyingHost (0.33f);
    // Saving records the file's full path as channel 0's preset path.
    ASSERT_TRUE (writer.savePresetFile (file));
    EXPECT_EQ (writer.activeProgram().presetPath[0], file.getFullPathName());
    const auto saved = file.loadFileAsString();
    // The saved file must start with a declaration that names UTF-8.
    EXPECT_TRUE (saved.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    Processor reader;
    EXPECT_EQ (reader.loadPresetFile (file), Processor::presetApplied);
    EXPECT_FLOAT_EQ (reader.getParameterFromIndex (6), 0.33f);
    EXPECT_EQ (reader.writePreset (true)->toString(), writer.writePreset (true)->toString());

    // A write that runs out of room must leave the previous file as it was.
    writer.getParameters()[6]->setValueNotifyingHost (0.9f);
    // With SIGXFSZ ignored, exceeding the file-size limit makes the write fail instead of ending
    // the process. A 64-byte limit is far below a preset's size, and the old limit is restored
    // right after the save.
    std::signal (SIGXFSZ, SIG_IGN);
    rlimit previous {};
    getrlimit (RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    tiny.rlim_cur = 64;
    setrlimit (RLIMIT_FSIZE, &tiny);
    const bool savedAgain = writer.savePresetFile (file);
    setrlimit (RLIMIT_FSIZE, &previous);

    EXPECT_FALSE (savedAgain);
    EXPECT_EQ (file.loadFileAsString(), saved);
    // The folder must still hold only the preset itself.
    EXPECT_EQ (folder.getFile().getNumberOfChildFiles (juce::File::findFiles), 1); // no temporary left behind
    folder.getFile().deleteRecursively();
}

// Only a preset that was applied becomes the channel's preset; a refused file leaves the
// channel showing what it really holds.
TEST (State, OnlyAnAppliedPresetFileBecomesTheChannelsPreset)
{
    const juce::TemporaryFile folder;
    ASSERT_TRUE (folder.getFile().createDirectory());
    // Builds a preset without a DeviceName element, holding only a depth value.
    const auto properties = [] (const char* product, const char* version) {
        return juce::String ("<tavoriPatch><Properties deviceProductID=\"") + product + "\" deviceVersion=\"1.0.0\" presetVersion=\""
            + version + "\">" + value ("depth", "0.25") + "</Properties></tavoriPatch>";
    };

    struct Case
    {
        const char* name;
        juce::String text;
        int result;
        bool recorded;
    };
    // An empty text means no file is written, so Missing.lwhlp does not exist; a newer-version
    // preset counts as applied and is recorded.
    const Case cases[] = {
        { "Missing.lwhlp", {}, Processor::presetNotRead, false },
        { "Garbage.lwhlp", "not a preset", Processor::presetNotRead, false },
        { "OtherRoot.lwhlp", "<somethingElse/>", Processor::presetNotRead, false },
        { "Foreign.lwhlp", properties ("com.example.other", "1.0"), Processor::presetOfAnotherProduct, false },
        { "Mine.lwhlp", properties (PresetDocument::productId, "1.0"), Processor::presetApplied, true },
        { "Newer.lwhlp", properties (PresetDocument::productId, "1.1"), Processor::presetFromNewerVersion, true },
    };
    for (const auto& c : cases)
    {
        const auto file = folder.getFile().getChildFile (c.name);
        if (c.text.isNotEmpty())
        {
            ASSERT_TRUE (file.replaceWithText (c.text));
        }

        Processor processor;
        EXPECT_EQ (processor.loadPresetFile (file), c.result) << c.name;
        // A refused file leaves the channel path at the factory Black Hole.lwhlp.
        EXPECT_EQ (processor.activeProgram().livePresetPath(), c.recorded ? file.getFullPathName() : juce::String ("Black Hole.lwhlp"))
            << c.name;
    }
    folder.getFile().deleteRecursively();
}

TEST (State, TextThatIsNotUtf8IsRefusedBeforeParsing)
{
    // JUCE's parser reads past the end of such text; it must never get there.
    const char brokenQuote[] = "<tavoriPatch><Properties a=\"\xe0\"/></tavoriPatch>";
    const char cutSequence[] = "<tavoriPatch/>\xf0\x9f";
    // The lengths leave out the terminating NUL. One input holds invalid UTF-8 inside an
    // attribute, and the other ends part way through a multibyte sequence.
    EXPECT_EQ (SafeXml::parseBytes (brokenQuote, sizeof (brokenQuote) - 1), nullptr);
    EXPECT_EQ (SafeXml::parseBytes (cutSequence, sizeof (cutSequence) - 1), nullptr);

    const juce::String valid = juce::CharPointer_UTF8 ("<tavoriPatch><DeviceName>Gr\xc3\xbc\xc3\x9f"
                                                       "e</DeviceName></tavoriPatch>");
    // Valid multibyte UTF-8 must still parse.
    EXPECT_NE (SafeXml::parse (valid), nullptr);
}
