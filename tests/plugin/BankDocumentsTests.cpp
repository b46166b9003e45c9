/*
 * Checks that BankDocuments writes and reads a ProgramBank's state, current-program and preset
 * documents, using a fixture with one switch, one float and one choice parameter. fillDistinctly
 * gives every program and channel its own values, so a value read into the wrong slot changes the
 * result. The tests cover a full state round trip, a program document landing in the reader's
 * current program, a preset carrying only the live channel, comparePreset reacting only to
 * live-channel changes above a tolerance, and refused documents leaving the bank as it was.
 */
#include <gtest/gtest.h>

#include "plugin/BankDocuments.h"
#include "plugin/PresetDocument.h"

// The documents of a program bank, read and written without a processor or host parameters.
namespace
{
// One parameter of each kind is enough to show every encoding.
enum : int
{
    // These values are the parameter indices used in program.values and read.values, and they
    // match the first field of each entry in maps.
    onBypass,
    rate,
    rateSync
};

struct Bank
{
    // A fresh bank's program 7 still holds this name as its channel-0 path in the first test, and
    // its live rate equals the map's 0.59454 in the "nothing changed" case.
    Bank() { bank.reset (maps, "Black Hole.lwhlp"); }

    // The full state document as text, used as a fingerprint of the whole bank when comparing two
    // banks or a bank before and after a read.
    juce::String state() const { return documents.writePreset (false)->toString(); }

    std::vector<TavoriParameterMap> maps { { onBypass, "onBypass", 0, false, 1.0f },
                                           { rate, "rate", 1, false, 0.59454f },
                                           { rateSync, "rateSync", 18, true, 3.0f } };
    ProgramBank bank;
    // Carried in the state document along with the programs, as the restore checks show.
    std::atomic<bool> viewState { false };
    std::atomic<float> uiScale { 1.0f };
    // Members are initialised in declaration order, so documents is built after the bank, maps and
    // flags it is given.
    BankDocuments documents { bank, maps, viewState, uiScale };
};

// Every program and channel told apart from the others, so a value read into the wrong
// slot shows.
void fillDistinctly (Bank& b)
{
    for (int p = 0; p < ProgramBank::numPrograms; ++p)
    {
        auto& program = b.bank.programs[(size_t) p];
        // Odd programs play channel 1, so the current program 7 has channel 1 live.
        program.activeChannel = p % 2;
        for (int c = 0; c < ProgramSlot::numChannels; ++c)
        {
            program.presetPath[c] = "/presets/P" + juce::String (p) + "C" + juce::String (c) + ".lwhlp";
            // The switch alternates with p + c, so neighbouring slots always differ.
            program.values[c][onBypass] = (float) ((p + c) % 2);
            // For example, program 3 channel 1 gives 7 / 100 = 0.07 (checked below) and program 7
            // channel 0 gives 0.14.
            program.values[c][rate] = (float) (p * 2 + c) / 100.0f;
            // Uses the same divisor as the "choice one step on" case below.
            program.values[c][rateSync] = (float) ((p + c) % 19) / 18.000001f;
        }
    }
    // readState must hand this index back.
    b.bank.currentProgram = 7;
    b.viewState = true;
    b.uiScale = 1.5f;
}
} // namespace

TEST (BankDocuments, StateAndProgramDocumentsCarryTheWholeBank)
{
    Bank source;
    fillDistinctly (source);

    Bank restored;
    const auto state = source.documents.writePreset (false);
    EXPECT_EQ (restored.documents.readState (state.get()), std::optional<int> (7));
    EXPECT_EQ (restored.state(), source.state());
    EXPECT_EQ (restored.bank.currentProgram.load(), 7);
    EXPECT_EQ (restored.bank.programs[3].presetPath[1], "/presets/P3C1.lwhlp");
    EXPECT_FLOAT_EQ (restored.bank.programs[3].values[1][rate].load(), 0.07f);
    EXPECT_TRUE (restored.viewState);
    EXPECT_EQ (restored.uiScale, 1.5f);

    // The program document lands in whichever program is current at the reader.
    Bank other;
    other.bank.currentProgram = 2;
    // Written from source's program 7 (active channel 1, channel 0 rate 0.14), then read into
    // other's program 2.
    const auto program = source.documents.writeCurrentProgram();
    EXPECT_TRUE (other.documents.readCurrentProgram (program.get()));
    EXPECT_EQ (other.documents.writeCurrentProgram()->toString(), program->toString());
    EXPECT_EQ (other.bank.programs[2].activeChannel.load(), 1);
    EXPECT_FLOAT_EQ (other.bank.programs[2].values[0][rate].load(), 0.14f);
    // Program 7 of the reader keeps its initial path, so only the current program is overwritten.
    EXPECT_EQ (other.bank.programs[7].presetPath[0], "Black Hole.lwhlp");
}

// A preset read back gives the live channel's values, the choice back at its exact index.
TEST (BankDocuments, PresetReadsBackTheLiveChannel)
{
    Bank source;
    fillDistinctly (source);
    // True writes only the live channel, here program 7 channel 1.
    const auto preset = source.documents.writePreset (true);

    const auto read = Bank().documents.readPreset (preset.get());
    ASSERT_EQ (read.result, BankDocuments::presetApplied);
    for (int index : { onBypass, rate, rateSync })
    {
        ASSERT_TRUE (read.values[(size_t) index].has_value()) << index;
        EXPECT_EQ (*read.values[(size_t) index], source.bank.liveValue (index)) << index;
    }
    // read.values has slots beyond the three mapped indices, and those stay empty.
    EXPECT_FALSE (read.values[rateSync + 1].has_value());
}

TEST (BankDocuments, CompareSeesChangesOfTheLiveChannelAboveTheTolerance)
{
    struct Case
    {
        const char* what;
        int program, channel, index;
        float value;
        bool differs;
    };
    // In a fresh bank only program 0 channel 0 is live. The rate change of 0.000005 is too small
    // to count, while 0.001 counts.
    const Case cases[] = {
        { "nothing changed", 0, 0, rate, 0.59454f, false },
        { "float below the tolerance", 0, 0, rate, 0.594545f, false },
        { "float moved by 0.001", 0, 0, rate, 0.59554f, true },
        { "switch turned off", 0, 0, onBypass, 0.0f, true },
        { "choice one step on", 0, 0, rateSync, 4.0f / 18.000001f, true },
        { "the other channel", 0, 1, rate, 0.1f, false },
        { "another program", 5, 0, rate, 0.1f, false },
    };
    for (const auto& c : cases)
    {
        Bank b;
        const auto preset = b.documents.writePreset (true);
        b.bank.programs[(size_t) c.program].values[(size_t) c.channel][(size_t) c.index] = c.value;
        EXPECT_EQ (b.documents.comparePreset (preset.get()), c.differs) << c.what;
    }

    Bank b;
    // The live rate now differs from the default, so any false result below comes from the
    // document itself. An empty patch, a wrong root, a document with only an unknown property, or
    // null are never reported as different.
    b.bank.setLiveValue (rate, 0.0f);
    for (const char* text : { "<tavoriPatch/>", "<patch><Properties><Value property=\"rate\">1</Value></Properties></patch>",
                              "<tavoriPatch><Properties><Value property=\"depth\">1</Value></Properties></tavoriPatch>" })
    {
        const auto document = juce::parseXML (text);
        EXPECT_FALSE (b.documents.comparePreset (document.get())) << text;
    }
    EXPECT_FALSE (b.documents.comparePreset (nullptr));
}

TEST (BankDocuments, RefusedDocumentsLeaveTheBankUntouched)
{
    const juce::String foreignPreset = "<tavoriPatch><Properties deviceProductID=\"com.example.other\" deviceVersion=\"1.0.0\" "
                                       "presetVersion=\"1.0\"><Value property=\"rate\">0.1</Value></Properties></tavoriPatch>";
    // Built like a state document but with the root "patch", so it must be refused.
    const juce::String wrongRoot = "<patch><Properties activePreset=\"3\"><Preset preset=\"0\" activeChannel=\"1\">"
                                   "<Channel channel=\"0\" presetPath=\"x\"><Value property=\"rate\">0.1</Value></Channel>"
                                   "</Preset></Properties><MISCELLANEOUS id=\"SCALE\" value=\"2.0\"/></patch>";
    struct Case
    {
        const char* what;
        juce::String text;
        BankDocuments::PresetResult presetResult;
    };
    // Empty text parses to no document at all.
    const Case cases[] = {
        { "no document", {}, BankDocuments::presetNotRead },
        { "wrong root", wrongRoot, BankDocuments::presetNotRead },
        { "no properties", "<tavoriPatch><DeviceName/></tavoriPatch>", BankDocuments::presetNotRead },
        { "another product", foreignPreset, BankDocuments::presetOfAnotherProduct },
    };
    for (const auto& c : cases)
    {
        Bank b;
        fillDistinctly (b);
        const auto before = b.state();
        const auto document = juce::parseXML (c.text);

        const auto read = b.documents.readPreset (document.get());
        EXPECT_EQ (read.result, c.presetResult) << c.what;
        for (const auto& value : read.values)
            EXPECT_FALSE (value.has_value()) << c.what;

        // readState and readCurrentProgram are also tried, but only on documents that are not
        // preset documents. The foreign preset is therefore checked only as a preset.
        if (! PresetDocument::isDocument (document.get()))
        {
            EXPECT_EQ (b.documents.readState (document.get()), std::nullopt) << c.what;
            EXPECT_FALSE (b.documents.readCurrentProgram (document.get())) << c.what;
        }
        EXPECT_EQ (b.state(), before) << c.what;
    }
}
