// whirlane-render run as a user runs it: a child process, its exit code, its output
// and the files it leaves behind.

#include <cmath>
#include <csignal>
#include <cstring>
#include <regex>

#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include "tests/support/ProcessorTestSupport.h"

namespace
{
// Every error line the tool prints starts with this prefix, and the bad-invocation and
// missing-bundle tests check that stderr begins with it.
const char* const errorPrefix = "whirlane-render: ";

// What one child process left behind: its exit code and the text of the single stream the caller
// asked for.
struct ToolRun
{
    // Stays -1 when the process could not be started or did not finish within the 60 seconds
    // runCommand waits, so only a finished run gives a real code.
    int exitCode = -1;
    // Only stdout or only stderr, as chosen by the stream flag passed to runCommand; the two are
    // never mixed here.
    juce::String text;
};

// Each test gets its own empty temporary directory, with out.wav inside it as the usual output
// path. Because tests compare the directory's listing before and after a run, anything the tool
// creates or leaves behind shows up as a difference.
class RenderToolTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // getNonexistentChildFile picks a name not yet present, so runs that overlap never share a
        // directory; the file itself is only created on the next line.
        directory = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("whirlane-render-test", {}, false);
        // An ASSERT in SetUp ends the test before its body runs, so no test works in a directory
        // that could not be made.
        ASSERT_TRUE (directory.createDirectory());
        // The output is only a path here and is not created; tests that need an earlier file at
        // that path write it themselves.
        output = directory.getChildFile ("out.wav");
    }

    // Removes everything the test or tool made, including fifos, symbolic links and the sparse
    // large files.
    void TearDown() override { directory.deleteRecursively(); }

    // stdout or stderr alone, so each can be checked for exactly what it should hold. The
    // bundle of this tree is named, so an installed one cannot stand in for it; a test's
    // own --plugin comes later and wins.
    static ToolRun runTool (const juce::StringArray& arguments, int stream)
    {
        // The first word is the program itself, as ChildProcess::start expects; the build defines
        // both paths.
        juce::StringArray command { WHIRLANE_RENDER_TOOL, "--plugin", WHIRLANE_VST3_BUNDLE };
        command.addArray (arguments);
        return runCommand (command, stream);
    }

    // Started through env(1): with these variables set, and a program named without a
    // folder looked up in PATH, as a shell does.
    static ToolRun runWith (const juce::StringArray& variables, const juce::String& program, const juce::StringArray& arguments,
                            int stream = juce::ChildProcess::wantStdOut)
    {
        // env is named by full path so it is found without any PATH; it keeps the rest of the
        // test's environment and only adds or replaces the NAME=value words given before the
        // program.
        juce::StringArray command { "/usr/bin/env" };
        command.addArray (variables);
        command.add (program);
        command.addArray (arguments);
        return runCommand (command, stream);
    }

    // Shared by every way of starting the tool. On a failed start it returns exit code -1 and
    // empty text, and the assertions on the exit code or text then fail.
    static ToolRun runCommand (const juce::StringArray& command, int stream)
    {
        juce::ChildProcess process;
        ToolRun run;
        if (! process.start (command, stream))
            return run;
        // The output is read to its end before waiting, so a child that writes more than a pipe
        // holds is not left blocked while the test waits on it.
        run.text = process.readAllProcessOutput();
        // The exit code is only read once the process has finished; after a 60000 ms timeout it
        // stays -1.
        if (process.waitForProcessToFinish (60000))
            run.exitCode = (int) process.getExitCode();
        return run;
    }

    // Puts --output with the fixture's out.wav ahead of the extra arguments and captures stdout,
    // where the summary line goes.
    ToolRun render (const juce::StringArray& extra) const
    {
        juce::StringArray arguments { "--output", output.getFullPathName() };
        arguments.addArray (extra);
        return runTool (arguments, juce::ChildProcess::wantStdOut);
    }

    // Writes a test input file in any JUCE format. The header is complete only once the writer is
    // destroyed at the end of this function. If no writer could be made, the file is still
    // returned, possibly empty, and the later render or read shows the failure.
    juce::File writeAudio (juce::AudioFormat& format, const juce::String& name, const juce::AudioBuffer<float>& samples, double sampleRate,
                           int bitsPerSample) const
    {
        const auto file = directory.getChildFile (name);
        // The stream is released into the writer, which owns it from then on; the empty metadata
        // and quality index 0 take the format's plain defaults.
        std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
            file.createOutputStream().release(), sampleRate, (unsigned int) samples.getNumChannels(), bitsPerSample, {}, 0));
        if (writer != nullptr)
            writer->writeFromAudioSampleBuffer (samples, 0, samples.getNumSamples());
        return file;
    }

    // At 32 bits JUCE writes WAV as floating point, so the samples come back bit for bit; the
    // exact comparisons in the input-file tests rely on this.
    juce::File writeWav (const juce::String& name, const juce::AudioBuffer<float>& samples, double sampleRate) const
    {
        juce::WavAudioFormat wav;
        return writeAudio (wav, name, samples, sampleRate, 32);
    }

    juce::File directory;
    juce::File output;
};

// What the tests check of a rendered file. An unreadable file leaves the zero defaults and an
// empty buffer, so count assertions fail rather than crash.
struct WavContents
{
    double sampleRate = 0.0;
    int numChannels = 0;
    int bitsPerSample = 0;
    bool isFloat = false;
    juce::AudioBuffer<float> samples;
};

WavContents readWav (const juce::File& file)
{
    juce::WavAudioFormat wav;
    // The true argument lets the reader delete the stream if opening fails, so the stream released
    // here is not left behind on a failed read.
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (file.createInputStream().release(), true));
    WavContents contents;
    if (reader == nullptr)
        return contents;
    contents.sampleRate = reader->sampleRate;
    contents.numChannels = (int) reader->numChannels;
    contents.bitsPerSample = (int) reader->bitsPerSample;
    contents.isFloat = reader->usesFloatingPointData;
    // lengthInSamples is 64-bit and narrowed to int, which is enough for the short renders read
    // here.
    contents.samples.setSize (contents.numChannels, (int) reader->lengthInSamples);
    // Reads the whole file from its first sample into the buffer's start; integer formats come
    // back scaled to floats in the range -1 to 1.
    reader->read (&contents.samples, 0, contents.samples.getNumSamples(), 0, true, true);
    return contents;
}

// Every channel holds the same sine at amplitude 0.5: sample n is 0.5 sin(2 pi f n / rate). For
// 440 Hz at 44100 Hz, sample 25 has phase about 1.567 rad, near the peak, so it is about 0.5.
juce::AudioBuffer<float> sine (int numChannels, int numSamples, double frequency, double sampleRate)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    for (int channel = 0; channel < numChannels; ++channel)
        for (int n = 0; n < numSamples; ++n)
            buffer.setSample (channel, n, 0.5f * (float) std::sin (2.0 * juce::MathConstants<double>::pi * frequency * n / sampleRate));
    return buffer;
}

// Lists one level of the directory, files and folders alike, sorted with case respected, so two
// listings compare equal whatever order the file system returns.
juce::StringArray fileNames (const juce::File& directory)
{
    juce::StringArray names;
    // Not recursive: a file made inside a subfolder is not listed, but a new subfolder is.
    for (const auto& file : directory.findChildFiles (juce::File::findFilesAndDirectories, false))
        names.add (file.getFileName());
    names.sort (false);
    return names;
}

// At the default 48000 Hz these 0.5 seconds are the 24000 samples the tests expect.
const juce::StringArray shortChord { "--signal", "chord", "--seconds", "0.5" };

// The product id a valid preset must carry; foreign.lwhlp is the same document with another id in
// its place.
const char* const productId = "example.tavori.LumikerWhirlane";

// Builds one indented Value line ending in a newline. The text is inserted as given, not escaped,
// which lets the DTD preset place an entity reference as a value.
juce::String valueElement (const char* name, const char* type, const char* text)
{
    return juce::String ("    <Value property=\"") + name + "\" type=\"" + type + "\">" + text + "</Value>\n";
}

// A preset laid out as the plug-in writes one, with the parts a test varies.
juce::String presetDocument (const juce::String& values, const juce::String& product = productId, const juce::String& version = "1.0",
                             const juce::String& root = "tavoriPatch")
{
    // The root and version default to what a valid preset has; changing the product id, preset
    // version or root name gives the foreign, newer and wrong-root files. The device version
    // attribute is always the same.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<" + root + " version=\"1.0\">\n"
        + "  <DeviceName>Lumiker Whirlane</DeviceName>\n" + "  <Properties deviceProductID=\"" + product
        + "\" deviceVersion=\"1.0.0\" presetVersion=\"" + version + "\">\n" + values + "  </Properties>\n</" + root + ">\n";
}

// Every parameter away from its default, the choice by index.
const juce::String tunedValues = valueElement ("onBypass", "boolean", "true") + valueElement ("reverseOn", "boolean", "true")
    + valueElement ("rate", "number", "0.25000") + valueElement ("rateSync", "number", "9") + valueElement ("depth", "number", "0.30000")
    + valueElement ("distance", "number", "0.95000") + valueElement ("intensity", "number", "0.40000")
    + valueElement ("crossoverShiftOn", "boolean", "true") + valueElement ("crossoverFreq", "number", "0.60000")
    + valueElement ("mix", "number", "0.90000") + valueElement ("level", "number", "0.55000") + valueElement ("width", "number", "0.80000")
    + valueElement ("stereoOn", "boolean", "true") + valueElement ("syncOn", "boolean", "true");

//==============================================================================
// Each bad invocation: non-zero exit, one line on stderr, nothing written.
struct BadInvocation
{
    // Also the gtest name of the case, so it must stay a valid identifier and unique in the table.
    const char* name;
    // The placeholders are replaced per test by BadInvocationTest::arguments, because the
    // directory differs on every run.
    std::vector<const char*> arguments; // {dir} and {out} stand for the test's directory and output
};

// Every file these arguments name under {dir} is made by BadInvocationTest::SetUp. Among the
// cases: rate 1.5, depth 1.0001 and depth -0.1 probe the range bounds, 44100.5 probes a fractional
// sample rate, and link.wav is a symbolic link to text.wav, so input and output are the same file
// under another name.
const BadInvocation badInvocations[] = {
    { "noOutput", { "--signal", "chord" } },
    { "unknownOption", { "--colour", "red", "--output", "{out}" } },
    { "optionWithoutValue", { "--signal", "chord", "--output" } },
    { "missingInput", { "--input", "{dir}/missing.wav", "--output", "{out}" } },
    { "unreadableInput", { "--input", "{dir}/text.wav", "--output", "{out}" } },
    { "inputAndSignal", { "--input", "{dir}/text.wav", "--signal", "sine", "--output", "{out}" } },
    { "secondsWithInput", { "--input", "{dir}/text.wav", "--seconds", "1", "--output", "{out}" } },
    { "unknownSignal", { "--signal", "square", "--output", "{out}" } },
    { "unknownParameter", { "--set", "colour=0.5", "--seconds", "0.5", "--output", "{out}" } },
    { "valueAboveRange", { "--set", "rate=1.5", "--seconds", "0.5", "--output", "{out}" } },
    { "valueBelowRange", { "--set", "depth=-0.1", "--seconds", "0.5", "--output", "{out}" } },
    { "valueJustAboveRange", { "--set", "depth=1.0001", "--seconds", "0.5", "--output", "{out}" } },
    { "unparsableValue", { "--set", "rate=fast", "--seconds", "0.5", "--output", "{out}" } },
    { "unknownChoice", { "--set", "rateSync=1/7", "--seconds", "0.5", "--output", "{out}" } },
    { "badSwitch", { "--set", "syncOn=maybe", "--seconds", "0.5", "--output", "{out}" } },
    { "setWithoutEquals", { "--set", "rate", "--seconds", "0.5", "--output", "{out}" } },
    { "outputInMissingDirectory", { "--seconds", "0.5", "--output", "{dir}/nowhere/out.wav" } },
    { "outputIsDirectory", { "--seconds", "0.5", "--output", "{dir}" } },
    // It writes WAV whatever the name says: another format's name is refused.
    { "outputOfAnotherFormat", { "--seconds", "0.5", "--output", "{dir}/out.mp3" } },
    { "outputWithoutExtension", { "--seconds", "0.5", "--output", "{dir}/out" } },
    { "outputIsTheInput", { "--input", "{dir}/text.wav", "--output", "{dir}/text.wav" } },
    { "outputIsTheInputByAnotherName", { "--input", "{dir}/text.wav", "--output", "{dir}/link.wav" } },
    { "sampleRateNotNumber", { "--sample-rate", "fast", "--output", "{out}" } },
    { "sampleRateZero", { "--sample-rate", "0", "--output", "{out}" } },
    { "sampleRateFraction", { "--sample-rate", "44100.5", "--output", "{out}" } },
    { "blockSizeZero", { "--block-size", "0", "--output", "{out}" } },
    { "blockSizeTrailingText", { "--block-size", "512x", "--output", "{out}" } },
    { "secondsNegative", { "--seconds", "-1", "--output", "{out}" } },
    { "secondsInfinite", { "--seconds", "inf", "--output", "{out}" } },
    { "tempoZero", { "--tempo", "0", "--output", "{out}" } },
    { "unknownFormat", { "--format", "int16", "--output", "{out}" } },
    { "unknownLayout", { "--layout", "surround", "--output", "{out}" } },
    { "pluginMissing", { "--plugin", "{dir}/none.vst3", "--seconds", "0.5", "--output", "{out}" } },
    { "pluginNotLoadable", { "--plugin", "{dir}/fake.vst3", "--seconds", "0.5", "--output", "{out}" } },
    { "stateMissing", { "--state", "{dir}/missing.state", "--seconds", "0.5", "--output", "{out}" } },
    { "stateIsDirectory", { "--state", "{dir}", "--seconds", "0.5", "--output", "{out}" } },
    { "stateEmpty", { "--state", "{dir}/empty.state", "--seconds", "0.5", "--output", "{out}" } },
    { "presetMissing", { "--preset", "{dir}/missing.lwhlp", "--seconds", "0.5", "--output", "{out}" } },
    { "presetNameUnknown", { "--preset", "No Such Preset", "--seconds", "0.5", "--output", "{out}" } },
    { "presetIsDirectory", { "--preset", "{dir}", "--seconds", "0.5", "--output", "{out}" } },
    { "presetEmpty", { "--preset", "{dir}/empty.state", "--seconds", "0.5", "--output", "{out}" } },
    { "presetNotXml", { "--preset", "{dir}/text.wav", "--seconds", "0.5", "--output", "{out}" } },
    { "presetCutShort", { "--preset", "{dir}/cut.lwhlp", "--seconds", "0.5", "--output", "{out}" } },
    { "presetOfAnotherProduct", { "--preset", "{dir}/foreign.lwhlp", "--seconds", "0.5", "--output", "{out}" } },
    { "presetWithWrongRoot", { "--preset", "{dir}/root.lwhlp", "--seconds", "0.5", "--output", "{out}" } },
    { "presetWithoutProperties", { "--preset", "{dir}/bare.lwhlp", "--seconds", "0.5", "--output", "{out}" } },
    { "presetWithDtd", { "--preset", "{dir}/dtd.lwhlp", "--seconds", "0.5", "--output", "{out}" } },
    { "presetNestedTooDeep", { "--preset", "{dir}/deep.lwhlp", "--seconds", "0.5", "--output", "{out}" } },
    { "presetTooLarge", { "--preset", "{dir}/huge.lwhlp", "--seconds", "0.5", "--output", "{out}" } },
    { "presetValueNotANumber", { "--preset", "{dir}/word.lwhlp", "--seconds", "0.5", "--output", "{out}" } },
    { "programOutOfRange", { "--program", "12", "--seconds", "0.5", "--output", "{out}" } },
    { "programNegative", { "--program", "-1", "--seconds", "0.5", "--output", "{out}" } },
    { "programFraction", { "--program", "2.5", "--seconds", "0.5", "--output", "{out}" } },
    { "programNotNumber", { "--program", "first", "--seconds", "0.5", "--output", "{out}" } },
    { "saveStateInMissingDirectory", { "--save-state", "{dir}/nowhere/s.state" } },
    { "saveStateIsDirectory", { "--save-state", "{dir}" } },
    { "saveStateSameAsOutput", { "--save-state", "{out}", "--seconds", "0.5", "--output", "{out}" } },
    { "saveStateWithSignalButNoOutput", { "--save-state", "{dir}/s.state", "--signal", "sine" } },
    { "saveStateWithBadSetting", { "--save-state", "{dir}/s.state", "--set", "rate=2" } },
    { "saveStateWithOutputInMissingDirectory",
      { "--save-state", "{dir}/s.state", "--seconds", "0.5", "--output", "{dir}/nowhere/out.wav" } },
    // Files that would be read forever, or waited on, or read whole into memory.
    { "inputIsFifo", { "--input", "{dir}/fifo", "--output", "{out}" } },
    { "inputIsDevice", { "--input", "/dev/zero", "--output", "{out}" } },
    { "inputTooLarge", { "--input", "{dir}/huge.wav", "--output", "{out}" } },
    { "stateIsFifo", { "--state", "{dir}/fifo", "--seconds", "0.5", "--output", "{out}" } },
    { "stateIsDevice", { "--state", "/dev/zero", "--seconds", "0.5", "--output", "{out}" } },
    { "stateTooLarge", { "--state", "{dir}/huge.state", "--seconds", "0.5", "--output", "{out}" } },
    { "presetIsFifo", { "--preset", "{dir}/fifo", "--seconds", "0.5", "--output", "{out}" } },
    { "presetIsDevice", { "--preset", "/dev/zero", "--seconds", "0.5", "--output", "{out}" } },
};

// gtest calls this to print a parameter in failure messages and test lists, so the case shows by
// its name instead of as raw bytes.
void PrintTo (const BadInvocation& invocation, std::ostream* stream)
{
    *stream << invocation.name;
}

// Builds, on top of the plain fixture, every file the bad invocations read, so each case fails at
// its own check rather than at a missing file.
class BadInvocationTest : public RenderToolTest, public testing::WithParamInterface<BadInvocation>
{
protected:
    void SetUp() override
    {
        RenderToolTest::SetUp();
        // Plain text under an audio file name, so the input exists but holds no audio.
        ASSERT_TRUE (directory.getChildFile ("text.wav").replaceWithText ("not audio"));
        // link.wav points at text.wav; the link is made with overwrite off, and the directory is
        // fresh, so nothing is in its way.
        ASSERT_TRUE (directory.getChildFile ("text.wav").createSymbolicLink (directory.getChildFile ("link.wav"), false));
        // A folder laid out as a bundle, with text where the shared library would be, so the
        // plug-in is found but cannot be loaded.
        const auto fakeLibrary = directory.getChildFile ("fake.vst3/Contents/x86_64-linux/fake.so");
        ASSERT_TRUE (fakeLibrary.getParentDirectory().createDirectory());
        ASSERT_TRUE (fakeLibrary.replaceWithText ("not a library"));

        // The well-formed preset that several broken files below are cut or varied from.
        const auto good = presetDocument (tunedValues);
        // cut.lwhlp stops halfway through the document, so it is not well-formed. dtd.lwhlp
        // declares entities that expand into one another and uses one as a value, with the
        // document's own XML declaration dropped because a DOCTYPE cannot come before it.
        // deep.lwhlp nests 1000 elements. huge.lwhlp adds 150000 times eight bytes, about 1.2 MB,
        // of comment.
        const std::pair<const char*, juce::String> files[] = {
            { "empty.state", {} },
            { "cut.lwhlp", good.substring (0, good.length() / 2) },
            { "foreign.lwhlp", presetDocument (tunedValues, "example.other.Product") },
            { "root.lwhlp", presetDocument (tunedValues, productId, "1.0", "otherPatch") },
            { "bare.lwhlp", "<tavoriPatch version=\"1.0\"><DeviceName>Lumiker Whirlane</DeviceName></tavoriPatch>" },
            { "dtd.lwhlp",
              "<!DOCTYPE tavoriPatch [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n"
                  + presetDocument (valueElement ("rate", "number", "&b;")).fromFirstOccurrenceOf ("?>", false, false) },
            { "deep.lwhlp",
              "<tavoriPatch>" + juce::String::repeatedString ("<a>", 1000) + juce::String::repeatedString ("</a>", 1000)
                  + "</tavoriPatch>" },
            { "huge.lwhlp", good + "<!-- " + juce::String::repeatedString ("padding ", 150000) + "-->\n" },
            { "word.lwhlp", presetDocument (valueElement ("rate", "number", "fast")) },
        };
        // An empty text gives an empty file, which is what the empty-state and empty-preset cases
        // need.
        for (const auto& [name, text] : files)
            ASSERT_TRUE (directory.getChildFile (name).replaceWithText (text));

        // A fifo with no writer: opening it to read would block, so the tool must refuse it
        // without opening it that way.
        ASSERT_EQ (mkfifo (directory.getChildFile ("fifo").getFullPathName().toRawUTF8(), 0600), 0);
        // Sparse: just past the tool's limits without using the disk.
        const std::pair<const char*, off_t> largeFiles[] = { { "huge.wav", (off_t (2) << 30) + 1 },
                                                             { "huge.state", (off_t (64) << 20) + 1 } };
        // Each size is one byte past a power of two: 2 GiB plus 1 is 2147483649 bytes, and 64 MiB
        // plus 1 is 67108865 bytes.
        for (const auto& [name, size] : largeFiles)
        {
            const auto file = directory.getChildFile (name);
            ASSERT_TRUE (file.create());
            // truncate grows the empty file to that size without writing data, so the file reads
            // as zeros and its size alone is what the tool has to judge.
            ASSERT_EQ (truncate (file.getFullPathName().toRawUTF8(), size), 0);
        }
    }

    // The directory and output paths are substituted at run time, because each test has a fresh
    // directory.
    juce::StringArray arguments() const
    {
        juce::StringArray result;
        for (const char* argument : GetParam().arguments)
            result.add (juce::String (argument).replace ("{dir}", directory.getFullPathName()).replace ("{out}", output.getFullPathName()));
        return result;
    }
};

TEST_P (BadInvocationTest, FailsWithOneLineAndWritesNothing)
{
    // Taken before the run so the comparison afterwards catches any file that is added, and also
    // any that is removed, such as the fifo or the link.
    const auto before = fileNames (directory);
    // Only stderr is captured, so any stdout text does not count toward the one line that is
    // checked.
    const auto run = runTool (arguments(), juce::ChildProcess::wantStdErr);

    EXPECT_NE (run.exitCode, 0);
    EXPECT_TRUE (run.text.startsWith (errorPrefix)) << run.text;
    EXPECT_TRUE (run.text.endsWith ("\n")) << run.text;
    // After the final newline is trimmed, no CR or LF may remain, so the message is exactly one
    // line.
    EXPECT_FALSE (run.text.trimEnd().containsAnyOf ("\r\n")) << run.text;
    // out.wav was never created, so an unchanged listing also shows that no output, not even a
    // partial one, was written.
    EXPECT_EQ (fileNames (directory), before);
}

// The name generator gives each instance its case's name, so a failure reports, for example,
// RenderTool/BadInvocationTest.FailsWithOneLineAndWritesNothing/presetWithDtd.
INSTANTIATE_TEST_SUITE_P (RenderTool, BadInvocationTest, testing::ValuesIn (badInvocations),
                          [] (const testing::TestParamInfo<BadInvocation>& info) { return std::string (info.param.name); });

// Failures at different stages: in the plug-in's parameters, its programs, and the files to read.
TEST_F (RenderToolTest, FailedRenderKeepsTheFilesItWouldHaveReplaced)
{
    // Not there until the loop writes earlier content into it.
    const auto state = directory.getChildFile ("s.state");
    const juce::StringArray failures[] = {
        { "--set", "rate=2" },
        { "--program", "12" },
        { "--preset", directory.getChildFile ("missing.lwhlp").getFullPathName() },
    };

    for (const auto& failure : failures)
    {
        SCOPED_TRACE (failure.joinIntoString (" "));
        // Both files hold known text before each attempt, so any overwrite, even with identical
        // bytes, would be detected as changed text.
        ASSERT_TRUE (output.replaceWithText ("earlier render"));
        ASSERT_TRUE (state.replaceWithText ("earlier state"));
        auto arguments = shortChord;
        // --save-state comes before the failing argument, so the save is already requested when
        // the failure happens.
        arguments.addArray ({ "--save-state", state.getFullPathName() });
        arguments.addArray (failure);

        // render adds --output, so the tool has both files to replace and must leave both as they
        // were.
        EXPECT_NE (render (arguments).exitCode, 0);
        EXPECT_EQ (output.loadFileAsString(), "earlier render");
        EXPECT_EQ (state.loadFileAsString(), "earlier state");
        // Exactly these two names: no temporary file from the failed attempt remains.
        EXPECT_EQ (fileNames (directory), (juce::StringArray { "out.wav", "s.state" }));
    }
}

//==============================================================================
TEST_F (RenderToolTest, ChordRenderPrintsASummaryThatMatchesTheFile)
{
    auto arguments = shortChord;
    // The choice is given by its note name and the switch by the word on, both as a user would
    // type them.
    arguments.addArray ({ "--set", "rateSync=1/4T", "--set", "syncOn=on", "--set", "mix=0.25" });
    const auto run = render (arguments);
    ASSERT_EQ (run.exitCode, 0) << run.text;

    // The regex must match the whole text, so stdout holds exactly this one line. 0.50 s and 48000
    // Hz are the tool's defaults, and the groups capture both peaks and the output path.
    const std::regex line (R"(rendered 0\.50 s at 48000 Hz: ch1 peak (-?[0-9.]+) dBFS rms -?[0-9.]+ dBFS, )"
                           R"(ch2 peak (-?[0-9.]+) dBFS rms -?[0-9.]+ dBFS -> (.*)\n)");
    std::smatch match;
    const auto text = run.text.toStdString();
    ASSERT_TRUE (std::regex_match (text, match, line)) << text;
    // The path is printed in full, as getFullPathName gives it.
    EXPECT_EQ (juce::String (match[3].str()), output.getFullPathName());

    const auto wav = readWav (output);
    EXPECT_EQ (wav.sampleRate, 48000.0);
    ASSERT_EQ (wav.numChannels, 2);
    // 0.5 seconds at 48000 Hz.
    EXPECT_EQ (wav.samples.getNumSamples(), 24000);
    // Without --format the tool writes 32-bit floating point.
    EXPECT_EQ (wav.bitsPerSample, 32);
    EXPECT_TRUE (wav.isFloat);
    for (int channel = 0; channel < 2; ++channel)
    {
        const float peak = wav.samples.getMagnitude (channel, 0, wav.samples.getNumSamples());
        // A zero peak would make the log below minus infinity, so the test stops there instead.
        ASSERT_GT (peak, 0.0f);
        // The tolerance covers the rounding of the printed figure. For example, a file peak of 0.5
        // is 20 log10 0.5, about -6.0206 dB, and the printed value must lie within 0.006 of that.
        EXPECT_NEAR (20.0 * std::log10 (peak), std::stod (match[(size_t) channel + 1].str()), 0.006) << "channel " << channel + 1;
    }
    // Only the output remains: no temporary file is left beside it after a good render.
    EXPECT_EQ (fileNames (directory), juce::StringArray { "out.wav" });
}

TEST_F (RenderToolTest, LayoutAndFormatShapeTheFile)
{
    struct Case
    {
        const char* layout;
        const char* format;
        int channels;
        int bits;
        bool isFloat;
    };
    // mono writes one channel, while mono-to-stereo and stereo both write two; int24 gives 24-bit
    // integer samples.
    const Case cases[] = {
        { "mono", "float32", 1, 32, true },
        { "mono-to-stereo", "int24", 2, 24, false },
        { "stereo", "int24", 2, 24, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.layout) + " " + c.format);
        auto arguments = shortChord;
        arguments.addArray ({ "--layout", c.layout, "--format", c.format });
        ASSERT_EQ (render (arguments).exitCode, 0);

        const auto wav = readWav (output);
        EXPECT_EQ (wav.numChannels, c.channels);
        EXPECT_EQ (wav.bitsPerSample, c.bits);
        EXPECT_EQ (wav.isFloat, c.isFloat);
        EXPECT_EQ (wav.samples.getNumSamples(), 24000);
        // Only the first channel is checked for sound; the layout itself is checked by the channel
        // count.
        EXPECT_GT (wav.samples.getMagnitude (0, wav.samples.getNumSamples()), 0.0f);
    }
}

//==============================================================================
// With the effect switched off the plug-in passes audio unchanged, which shows the
// tool's own part: settings in force from the first sample, blocks stitched without
// a gap or shift, files read and channels fitted.
TEST_F (RenderToolTest, SwitchedOffPluginGivesTheImpulseBackAtSampleZero)
{
    // 0.05 s at 48000 Hz is 2400 samples, so block size 100 gives 24 blocks and 23 joins between
    // them. onBypass=off is the setting that switches the effect off here.
    ASSERT_EQ (render ({ "--signal", "impulse", "--seconds", "0.05", "--block-size", "100", "--set", "onBypass=off" }).exitCode, 0);

    const auto wav = readWav (output);
    ASSERT_EQ (wav.samples.getNumSamples(), 2400);
    for (int channel = 0; channel < 2; ++channel)
    {
        // Exactly 1.0, on both channels: the impulse passed through untouched and without delay.
        EXPECT_EQ (wav.samples.getSample (channel, 0), 1.0f);
        // Samples 1 to 2399: silence everywhere else means no echo, gap or shift at any block
        // join.
        EXPECT_EQ (wav.samples.getMagnitude (channel, 1, 2399), 0.0f);
    }
}

TEST_F (RenderToolTest, InputFileComesBackUnchangedAtItsOwnRate)
{
    juce::WavAudioFormat wav;
    juce::AiffAudioFormat aiff;
    juce::FlacAudioFormat flac;
    struct Case
    {
        juce::AudioFormat& format;
        const char* name;
        int bits;
        float tolerance; // a 24-bit file holds the sine to within its last bit
    };
    // The WAV is 32-bit float and must come back exactly; AIFF and FLAC at 24 bits are read
    // through their own readers.
    const Case cases[] = { { wav, "in.wav", 32, 0.0f }, { aiff, "in.aiff", 24, 1.0e-6f }, { flac, "in.flac", 24, 1.0e-6f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // 22050 samples at 44100 Hz is 0.5 s, which the summary must show at the input's own rate,
        // since no --sample-rate is given.
        const auto input = writeAudio (c.format, c.name, sine (1, 22050, 440.0, 44100.0), 44100.0, c.bits);
        // 22050 samples in blocks of 300 is 73 full blocks and a last one of 150, so a short final
        // block is part of the test.
        const auto run = render ({ "--input", input.getFullPathName(), "--set", "onBypass=off", "--block-size", "300" });
        ASSERT_EQ (run.exitCode, 0);
        EXPECT_TRUE (run.text.startsWith ("rendered 0.50 s at 44100 Hz: ")) << run.text;

        const auto rendered = readWav (output);
        EXPECT_EQ (rendered.sampleRate, 44100.0);
        // The mono file comes out in two channels; both are compared below against the one input
        // channel.
        ASSERT_EQ (rendered.numChannels, 2);
        ASSERT_EQ (rendered.samples.getNumSamples(), 22050);
        const auto expected = sine (1, 22050, 440.0, 44100.0);
        float worst = 0.0f;
        for (int channel = 0; channel < 2; ++channel)
            for (int n = 0; n < 22050; ++n)
                worst = juce::jmax (worst, std::abs (rendered.samples.getSample (channel, n) - expected.getSample (0, n)));
        EXPECT_LE (worst, c.tolerance);
    }
}

TEST_F (RenderToolTest, StereoFileIsMixedDownForMono)
{
    // Only sample 10 differs from zero, so the mixed value can be read directly.
    juce::AudioBuffer<float> stereo (2, 1000);
    stereo.clear();
    stereo.setSample (0, 10, 0.5f);
    stereo.setSample (1, 10, 0.25f);
    const auto input = writeWav ("in.wav", stereo, 48000.0);
    ASSERT_EQ (render ({ "--input", input.getFullPathName(), "--layout", "mono", "--set", "onBypass=off" }).exitCode, 0);

    const auto wav = readWav (output);
    ASSERT_EQ (wav.numChannels, 1);
    // The two channels are averaged: (0.5 + 0.25) / 2 = 0.375, which a float holds exactly, so
    // equality is safe.
    EXPECT_EQ (wav.samples.getSample (0, 10), 0.375f);
}

TEST_F (RenderToolTest, InputFileAtAnotherRateIsResampledInPlace)
{
    // 0.5 s at 44100 Hz, which at 48000 Hz must become 24000 samples.
    const auto input = writeWav ("in.wav", sine (1, 22050, 1000.0, 44100.0), 44100.0);
    ASSERT_EQ (render ({ "--input", input.getFullPathName(), "--sample-rate", "48000", "--set", "onBypass=off" }).exitCode, 0);

    const auto wav = readWav (output);
    EXPECT_EQ (wav.sampleRate, 48000.0);
    ASSERT_EQ (wav.samples.getNumSamples(), 24000);
    // Away from the edges the same sine, not shifted in time.
    const auto expected = sine (1, 24000, 1000.0, 48000.0);
    float worst = 0.0f;
    // Only samples 1000 to 22999 are compared, leaving the edges, where resampling has too little
    // context, out of the check.
    for (int n = 1000; n < 23000; ++n)
        worst = juce::jmax (worst, std::abs (wav.samples.getSample (0, n) - expected.getSample (0, n)));
    // A shift of even one sample at 1000 Hz would change values by far more than 0.01 near the
    // zero crossings, so the bound also rules out a delay.
    EXPECT_LT (worst, 0.01f);
}

//==============================================================================
TEST_F (RenderToolTest, SettingsAndTempoReachThePlugin)
{
    // Every render shares the synced quarter-note rate; the output file is read right away because
    // the next call overwrites it.
    const auto renderSamples = [this] (const juce::StringArray& extra) {
        auto arguments = shortChord;
        arguments.addArray ({ "--set", "syncOn=on", "--set", "rateSync=1/4" });
        arguments.addArray (extra);
        EXPECT_EQ (render (arguments).exitCode, 0);
        return readWav (output).samples;
    };

    const auto reference = renderSamples ({ "--tempo", "60" });
    // Two identical runs must match bit for bit, or none of the differences below would mean
    // anything.
    EXPECT_TRUE (buffersEqual (renderSamples ({ "--tempo", "60" }), reference)) << "renders differ from run to run";
    // With sync on, the modulation rate follows the tempo, so 240 BPM must sound different from 60
    // BPM.
    EXPECT_FALSE (buffersEqual (renderSamples ({ "--tempo", "240" }), reference)) << "tempo ignored";
    EXPECT_FALSE (buffersEqual (renderSamples ({ "--tempo", "60", "--set", "depth=0" }), reference)) << "--set ignored";
    // The word false must turn the switch off; if it were read as on, this render would match the
    // reference.
    EXPECT_FALSE (buffersEqual (renderSamples ({ "--tempo", "60", "--set", "syncOn=false" }), reference)) << "switch text ignored";
}

//==============================================================================
// Presets, programs and saved states, set through the hosted instance as a host sets them.
class HostSettingsTest : public RenderToolTest
{
protected:
    void SetUp() override
    {
        RenderToolTest::SetUp();
        // limited.lwhlp holds numbers outside their range, lastChoice.lwhlp a choice index past
        // the end, yes.lwhlp a switch word other than true, and partial.lwhlp a single parameter.
        const std::pair<const char*, juce::String> files[] = {
            { "tuned.lwhlp", presetDocument (tunedValues) },
            { "newer.lwhlp", presetDocument (tunedValues + valueElement ("futureKnob", "number", "0.5"), productId, "2.0") },
            { "limited.lwhlp",
              presetDocument (valueElement ("rate", "number", "1.7") + valueElement ("level", "number", "3")
                              + valueElement ("width", "number", "-0.5") + valueElement ("stereoOn", "boolean", "true")) },
            { "lastChoice.lwhlp", presetDocument (valueElement ("rateSync", "number", "25") + valueElement ("syncOn", "boolean", "true")) },
            { "yes.lwhlp", presetDocument (valueElement ("onBypass", "boolean", "yes")) },
            { "partial.lwhlp", presetDocument (valueElement ("mix", "number", "0.20000")) },
            { "garbage.state", "\x01\x02 this is no state at all" },
            // Many text editors save with a UTF-8 byte-order mark.
            { "marked.lwhlp", juce::String (juce::CharPointer_UTF8 ("\xEF\xBB\xBF")) + presetDocument (tunedValues) },
        };
        for (const auto& [name, text] : files)
            ASSERT_TRUE (directory.getChildFile (name).replaceWithText (text));

        // Well-formed, but JUCE's own parser loops forever on it: text after a processing
        // instruction inside an element.
        juce::MemoryOutputStream looping;
        const juce::String envelope ("<VST3PluginState><?xml version=\"1.0\"?>x</VST3PluginState>");
        // The header value is written as the stream stores an int. The size that follows counts
        // the text plus the terminating zero: 57 bytes of text are recorded as 58.
        looping.writeInt (0x21324356);
        looping.writeInt ((int) envelope.getNumBytesAsUTF8() + 1);
        looping << envelope;
        // The terminating zero is written by itself, and it is the extra byte the size above
        // counts.
        looping.writeByte (0);
        ASSERT_TRUE (directory.getChildFile ("looping.state").replaceWithData (looping.getData(), looping.getDataSize()));
    }

    // Like BadInvocationTest::arguments, but with the factory preset folder of the build in place
    // of the output placeholder.
    juce::StringArray expand (const std::vector<const char*>& arguments) const
    {
        juce::StringArray result;
        for (const char* argument : arguments)
            result.add (
                juce::String (argument).replace ("{dir}", directory.getFullPathName()).replace ("{presets}", WHIRLANE_FACTORY_PRESETS));
        return result;
    }

    // Every render is the short chord plus the given settings; the output file is reused, so each
    // call's samples are read before the next call.
    juce::AudioBuffer<float> renderSamples (const std::vector<const char*>& extra) const
    {
        auto arguments = shortChord;
        arguments.addArray (expand (extra));
        const auto run = render (arguments);
        EXPECT_EQ (run.exitCode, 0) << arguments.joinIntoString (" ");
        return readWav (output).samples;
    }

    // Only a path: the file exists once a test saves a state to it.
    juce::File state() const { return directory.getChildFile ("saved.state"); }
};

struct AlikeRenders
{
    // Also the gtest name of the instance.
    const char* name;
    std::vector<const char*> first;
    std::vector<const char*> second;
    // Whether the first render must differ from one with no settings at all; false for states that
    // must change nothing.
    bool differsFromDefaults;
};

// Each pair must render alike. The tuned preset stores the choice by index, 9 here, which the
// --set list gives as 1/4T. Out-of-range numbers are clamped: rate 1.7 becomes 1, level 3 becomes
// 1, width -0.5 becomes 0. A choice index of 25 gives the last choice. Only the word true turns a
// switch on, so yes leaves onBypass off.
const AlikeRenders alikeRenders[] = {
    { "presetIsItsValuesGivenWithSet",
      { "--preset", "{dir}/tuned.lwhlp" },
      { "--set", "onBypass=on",       "--set", "reverseOn=on",  "--set", "rate=0.25",     "--set", "rateSync=1/4T",
        "--set", "depth=0.3",         "--set", "distance=0.95", "--set", "intensity=0.4", "--set", "crossoverShiftOn=on",
        "--set", "crossoverFreq=0.6", "--set", "mix=0.9",       "--set", "level=0.55",    "--set", "width=0.8",
        "--set", "stereoOn=on",       "--set", "syncOn=on" },
      true },
    { "factoryPresetIsItsValuesGivenWithSet",
      { "--preset", "{presets}/Quarter Note Sync.lwhlp" },
      { "--set", "onBypass=on",           "--set", "reverseOn=off", "--set", "rate=0.59454",  "--set", "rateSync=1/4",
        "--set", "depth=0.7933",          "--set", "distance=0.6",  "--set", "intensity=1",   "--set", "crossoverShiftOn=off",
        "--set", "crossoverFreq=0.37727", "--set", "mix=0.58013",   "--set", "level=0.76244", "--set", "width=0.7",
        "--set", "stereoOn=on",           "--set", "syncOn=on" },
      true },
    { "numbersBeyondTheRangeAreLimited",
      { "--preset", "{dir}/limited.lwhlp" },
      { "--set", "rate=1", "--set", "level=1", "--set", "width=0", "--set", "stereoOn=on" },
      true },
    { "choiceIndexBeyondTheListIsTheLast",
      { "--preset", "{dir}/lastChoice.lwhlp" },
      { "--set", "rateSync=1/32T", "--set", "syncOn=on" },
      true },
    { "switchIsOnOnlyForTrue", { "--preset", "{dir}/yes.lwhlp" }, { "--set", "onBypass=off" }, true },
    { "parametersThePresetLeavesOutKeepTheirValues", { "--preset", "{dir}/partial.lwhlp" }, { "--set", "mix=0.2" }, true },
    { "settingsComeAfterThePreset", { "--preset", "{dir}/partial.lwhlp", "--set", "mix=0.7" }, { "--set", "mix=0.7" }, true },
    // A program chosen after the preset would bring back the program's own values.
    { "programComesBeforeThePreset", { "--program", "4", "--preset", "{dir}/tuned.lwhlp" }, { "--preset", "{dir}/tuned.lwhlp" }, true },
    { "newerPresetIsApplied", { "--preset", "{dir}/newer.lwhlp" }, { "--preset", "{dir}/tuned.lwhlp" }, true },
    { "stateThePluginCannotReadChangesNothing", { "--state", "{dir}/garbage.state" }, {}, false },
    { "stateThatLoopsJucesParserChangesNothing", { "--state", "{dir}/looping.state" }, {}, false },
    { "presetWithByteOrderMarkIsRead", { "--preset", "{dir}/marked.lwhlp" }, { "--preset", "{dir}/tuned.lwhlp" }, true },
};

// Lets gtest show the case's name in failure messages.
void PrintTo (const AlikeRenders& renders, std::ostream* stream)
{
    *stream << renders.name;
}

class AlikeRendersTest : public HostSettingsTest, public testing::WithParamInterface<AlikeRenders>
{
};

TEST_P (AlikeRendersTest, GiveTheSameAudio)
{
    // The first list is rendered once and compared both with the second list and with the
    // defaults.
    const auto first = renderSamples (GetParam().first);
    EXPECT_TRUE (buffersEqual (first, renderSamples (GetParam().second)));
    // A third render with no settings; the result is compared with the expected flag, so cases
    // that must change nothing are checked too.
    EXPECT_EQ (! buffersEqual (first, renderSamples ({})), GetParam().differsFromDefaults) << "the settings made no difference";
}

INSTANTIATE_TEST_SUITE_P (RenderTool, AlikeRendersTest, testing::ValuesIn (alikeRenders),
                          [] (const testing::TestParamInfo<AlikeRenders>& info) { return std::string (info.param.name); });

TEST_F (HostSettingsTest, NewerPresetAndUnknownNamesAreWarnedAbout)
{
    auto arguments = shortChord;
    arguments.addArray ({ "--output", output.getFullPathName(), "--preset", directory.getChildFile ("newer.lwhlp").getFullPathName() });
    // Only stderr is captured, where the warnings go; the summary goes to stdout and is not
    // counted here.
    const auto run = runTool (arguments, juce::ChildProcess::wantStdErr);

    // Warnings do not fail the run.
    EXPECT_EQ (run.exitCode, 0);
    const auto lines = juce::StringArray::fromLines (run.text.trimEnd());
    // Exactly two lines: one warning about the newer version and one about the parameter name the
    // tool does not know.
    ASSERT_EQ (lines.size(), 2) << run.text;
    EXPECT_TRUE (lines[0].startsWith ("whirlane-render: warning: ") && lines[0].contains ("newer preset version (2.0)")) << lines[0];
    EXPECT_TRUE (lines[1].startsWith ("whirlane-render: warning: ") && lines[1].contains ("\"futureKnob\"")) << lines[1];
}

// The settings go into program 3; the state holds every program and which one is chosen.
TEST_F (HostSettingsTest, SavedStateRendersLikeTheSettingsItWasSavedWith)
{
    auto arguments = shortChord;
    // The order matters: --program chooses program 3 first, the preset then fills it, and --set
    // changes mix on top.
    arguments.addArray (expand ({ "--program", "3", "--preset", "{dir}/tuned.lwhlp", "--set", "mix=0.3" }));
    arguments.addArray ({ "--save-state", state().getFullPathName() });
    const auto run = render (arguments);
    ASSERT_EQ (run.exitCode, 0);
    const auto original = readWav (output).samples;

    const auto lines = juce::StringArray::fromLines (run.text.trimEnd());
    // stdout holds the render summary, then the save line.
    ASSERT_EQ (lines.size(), 2) << run.text;
    EXPECT_TRUE (lines[0].startsWith ("rendered 0.50 s at 48000 Hz: ch1 peak ")) << lines[0];
    EXPECT_TRUE (lines[0].endsWith (" -> " + output.getFullPathName())) << lines[0];
    // The byte count printed must equal the size of the file actually written.
    EXPECT_EQ (lines[1], "saved state (" + juce::String (state().getSize()) + " bytes) -> " + state().getFullPathName());
    EXPECT_GT (state().getSize(), 0);

    const auto defaults = renderSamples ({});
    // Only if the saved settings sound different from the defaults can the checks below tell a
    // restored state from no state.
    ASSERT_FALSE (buffersEqual (original, defaults));

    // statePath keeps the string alive, so the raw pointer below stays valid for every case.
    const auto statePath = state().getFullPathName();
    const char* const path = statePath.toRawUTF8();
    struct Case
    {
        std::vector<const char*> arguments;
        bool likeOriginal;
    };
    // With the state alone, the program chosen at save time, 3, is in force again. Choosing
    // program 3 again changes nothing, while program 0 was never edited and so sounds like the
    // defaults.
    const Case cases[] = {
        { { "--state", path }, true },
        { { "--state", path, "--program", "3" }, true },
        { { "--state", path, "--program", "0" }, false }, // untouched, so at its defaults
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::StringArray (c.arguments.data(), (int) c.arguments.size()).joinIntoString (" "));
        EXPECT_TRUE (buffersEqual (renderSamples (c.arguments), c.likeOriginal ? original : defaults));
    }
}

TEST_F (HostSettingsTest, SaveStateWithoutOutputWritesTheStateAlone)
{
    // The same settings as the previous test; here no --output and no signal are given.
    const auto settings = expand ({ "--program", "3", "--preset", "{dir}/tuned.lwhlp", "--set", "mix=0.3" });
    const auto before = fileNames (directory);
    auto arguments = settings;
    arguments.addArray ({ "--save-state", state().getFullPathName() });
    // runTool adds only --plugin, so this run has no output path at all.
    const auto run = runTool (arguments, juce::ChildProcess::wantStdOut);

    ASSERT_EQ (run.exitCode, 0);
    // stdout is exactly the save line, with no render summary.
    EXPECT_EQ (run.text, "saved state (" + juce::String (state().getSize()) + " bytes) -> " + state().getFullPathName() + "\n");
    auto expectedFiles = before;
    expectedFiles.add (state().getFileName());
    expectedFiles.sort (false);
    // The state file is the only addition, so no audio and no temporary file were written.
    EXPECT_EQ (fileNames (directory), expectedFiles);

    // The same state as a render with these settings saves.
    juce::MemoryBlock alone;
    ASSERT_TRUE (state().loadFileAsData (alone));
    auto withRender = shortChord;
    withRender.addArray (settings);
    withRender.addArray ({ "--save-state", state().getFullPathName() });
    // This render saves to the same path and overwrites the state saved alone.
    ASSERT_EQ (render (withRender).exitCode, 0);
    juce::MemoryBlock rendered;
    ASSERT_TRUE (state().loadFileAsData (rendered));
    // Byte-for-byte equal: rendering audio before saving leaves nothing of its own in the saved
    // state.
    EXPECT_EQ (alone, rendered);
}

//==============================================================================
// The progress bar is for a person watching a terminal; a log gets the summary alone.
TEST_F (RenderToolTest, LogGetsNoProgressBar)
{
    // Eight seconds is long enough that a progress bar would be drawn, but stderr is a pipe here,
    // not a terminal.
    const auto run =
        runTool ({ "--signal", "silence", "--seconds", "8", "--output", output.getFullPathName() }, juce::ChildProcess::wantStdErr);
    EXPECT_EQ (run.exitCode, 0);
    // Not even the finished bar or a newline: a log gets nothing on stderr.
    EXPECT_EQ (run.text, "");
}

// The tool on a pseudo-terminal, as in an interactive shell: stdout and stderr both go to it.
juce::String runOnTerminal (const juce::StringArray& arguments)
{
    // The same command runTool builds, as plain strings, because execv needs a null-terminated
    // array of char pointers.
    std::vector<std::string> words { WHIRLANE_RENDER_TOOL, "--plugin", WHIRLANE_VST3_BUNDLE };
    for (const auto& argument : arguments)
        words.push_back (argument.toStdString());
    std::vector<char*> argv;
    // data() of each std::string is used while words lives, which lasts until exec replaces the
    // child or the function returns.
    for (auto& word : words)
        argv.push_back (word.data());
    argv.push_back (nullptr);

    int terminal = -1;
    // forkpty gives the child a new pseudo-terminal as its controlling terminal, stdin, stdout and
    // stderr; terminal is the parent's end of it.
    const pid_t child = forkpty (&terminal, nullptr, nullptr, nullptr);
    if (child == 0)
    {
        // execv does not search PATH, so the tool's full path from the build is used; 127 is the
        // exit code when exec fails.
        execv (argv[0], argv.data());
        // _exit leaves the forked copy without running the test process's exit handlers or
        // flushing its buffers a second time.
        _exit (127);
    }
    // Fork failed: an empty result, which the caller reports as a failed render.
    if (child < 0)
        return {};

    std::string text;
    char chunk[4096];
    // Reads until the child's side closes, when read returns 0 or fails, so the finished bar and
    // summary are both in text.
    for (ssize_t got; (got = read (terminal, chunk, sizeof (chunk))) > 0;)
        text.append (chunk, (size_t) got);
    close (terminal);
    int status = 0;
    // Reaps the child and gets its status; a run that failed or was killed returns empty text, so
    // a failure cannot pass as output.
    waitpid (child, &status, 0);
    return WIFEXITED (status) && WEXITSTATUS (status) == 0 ? juce::String (text) : juce::String();
}

TEST_F (RenderToolTest, TerminalGetsOneRedrawnBarThenTheSummary)
{
    const auto text = runOnTerminal ({ "--signal", "silence", "--seconds", "2", "--output", output.getFullPathName() });
    ASSERT_TRUE (text.isNotEmpty()) << "the render failed on a terminal";

    // The terminal turns each newline into CR LF: two lines, the finished bar and the summary.
    const auto lines = juce::StringArray::fromTokens (text, "\n", "");
    // Two newlines give three tokens, the last empty.
    ASSERT_EQ (lines.size(), 3) << text; // the last is what follows the final newline
    // The bar line starts with CR, so each drawing returns to the start of the line.
    EXPECT_TRUE (lines[0].startsWith ("\r[")) << lines[0];
    // Each redraw starts with a CR, so more than ten CRs means the bar was drawn repeatedly over
    // the two seconds.
    EXPECT_GT (lines[0].retainCharacters ("\r").length(), 10) << "the bar was drawn only a few times";
    // trimEnd drops the CR the terminal added, so the line ends with the full bar: 40 marks and
    // 100%.
    EXPECT_TRUE (lines[0].trimEnd().endsWith ("[" + juce::String::repeatedString ("#", 40) + "] 100%")) << lines[0];
    EXPECT_TRUE (lines[1].startsWith ("rendered 2.00 s at 48000 Hz: ")) << lines[1];
    EXPECT_EQ (lines[2], "");
}

TEST_F (RenderToolTest, VersionNamesTheToolAndTheProjectVersion)
{
    const auto run = runTool ({ "--version" }, juce::ChildProcess::wantStdOut);
    EXPECT_EQ (run.exitCode, 0);
    // The version macro is a string literal, joined to the rest of the text at compile time.
    EXPECT_EQ (run.text, "whirlane-render (Lumiker Whirlane) " WHIRLANE_VERSION "\n");
}

TEST_F (RenderToolTest, HelpListsEveryOption)
{
    const auto run = runTool ({ "--help" }, juce::ChildProcess::wantStdOut);
    EXPECT_EQ (run.exitCode, 0);
    // Each option name must appear somewhere in the help text.
    for (const char* option : { "--plugin", "--input", "--signal", "--seconds", "--output", "--format", "--set", "--state", "--program",
                                "--preset", "--save-state", "--sample-rate", "--block-size", "--layout", "--tempo", "--version" })
        EXPECT_TRUE (run.text.contains (option)) << option;
}
//==============================================================================
// Which bundle the tool hosts without --plugin, wherever it is installed and however it is started.
class DefaultPluginTest : public RenderToolTest
{
protected:
    // Each test has a home folder inside its temporary directory, which runByName passes as HOME,
    // so the user's real plug-in folder is never searched.
    void SetUp() override
    {
        RenderToolTest::SetUp();
        home = directory.getChildFile ("home");
        ASSERT_TRUE (home.createDirectory());
    }

    // A copy of the tool at folder/whirlane-render: where the program lives decides what it finds.
    juce::File installTool (const juce::String& folder) const
    {
        // A copy, not a link: the tool's own location is then inside the test directory, and that
        // location decides where it looks.
        const auto tool = directory.getChildFile (folder).getChildFile ("whirlane-render");
        EXPECT_TRUE (tool.getParentDirectory().createDirectory());
        EXPECT_TRUE (juce::File (WHIRLANE_RENDER_TOOL).copyFileTo (tool));
        // copyFileTo may not keep the execute bit, so it is set explicitly.
        EXPECT_TRUE (tool.setExecutePermission (true));
        return tool;
    }

    // The bundle this build produced, whose file name is also the name searched for.
    static juce::File builtBundle() { return juce::File (WHIRLANE_VST3_BUNDLE); }

    // The bundle linked into a VST3 folder, under the name it is installed with.
    juce::File linkBundleInto (const juce::String& folder) const
    {
        // A symbolic link with the built bundle's file name, so the search finds it by name
        // without copying the bundle.
        const auto link = directory.getChildFile (folder).getChildFile (builtBundle().getFileName());
        EXPECT_TRUE (link.getParentDirectory().createDirectory());
        EXPECT_TRUE (builtBundle().createSymbolicLink (link, false));
        return link;
    }

    // Started by name, through a link in a folder on PATH, as the manual page's examples run it.
    ToolRun runByName (const juce::File& tool, const juce::StringArray& arguments, int stream = juce::ChildProcess::wantStdOut) const
    {
        const auto onPath = directory.getChildFile ("path");
        // The result is not checked because the folder already exists on a second call.
        onPath.createDirectory();
        const auto link = onPath.getChildFile ("whirlane-render");
        // createSymbolicLink with overwrite off fails on an existing link, so one left by an
        // earlier call in the same test is removed first.
        link.deleteFile();
        // The link lives in path/, but the tool is expected to look beside the copy it points to,
        // as the installed-tool test shows.
        EXPECT_TRUE (tool.createSymbolicLink (link, false));
        // PATH holds the link's folder first, then the system folders, so env finds this
        // whirlane-render before any installed one.
        return runWith ({ "HOME=" + home.getFullPathName(), "PATH=" + onPath.getFullPathName() + ":/usr/bin:/bin" }, "whirlane-render",
                        arguments, stream);
    }

    // A bundle in either system folder would be found before the test's user folder, so the tests
    // that need it absent skip instead.
    static bool installedOnThisMachine()
    {
        const auto name = builtBundle().getFileName();
        return juce::File ("/usr/local/lib/vst3").getChildFile (name).exists() || juce::File ("/usr/lib/vst3").getChildFile (name).exists();
    }

    juce::File home;
};

TEST_F (DefaultPluginTest, InstalledToolHostsTheBundleBesideIt)
{
    // The tool at usr/bin with the bundle at usr/lib/vst3: the folder next to the tool's own bin
    // folder.
    const auto tool = installTool ("usr/bin");
    const auto beside = linkBundleInto ("usr/lib/vst3");
    linkBundleInto ("home/.vst3"); // found later in the search, so not used

    const auto help = runByName (tool, { "--help" });
    // Help names the default it would use, surrounded by newlines, so a match cannot be part of a
    // longer path.
    EXPECT_TRUE (help.text.contains ("\nDefault plug-in: " + beside.getFullPathName() + "\n")) << help.text;
    const auto run = runByName (tool, { "--seconds", "0.2", "--output", output.getFullPathName() });
    EXPECT_EQ (run.exitCode, 0) << run.text;
    // The render used the bundle found beside it, since no --plugin was given to runByName.
    EXPECT_TRUE (output.existsAsFile());
}

TEST_F (DefaultPluginTest, ToolElsewhereHostsTheUsersBundle)
{
    if (installedOnThisMachine())
        GTEST_SKIP() << "a system-wide bundle comes before the user's";
    // opt/tools has no lib/vst3 folder next to it, so only the user's folder under the test's HOME
    // can supply the bundle.
    const auto tool = installTool ("opt/tools");
    const auto users = linkBundleInto ("home/.vst3");

    EXPECT_TRUE (runByName (tool, { "--help" }).text.contains ("\nDefault plug-in: " + users.getFullPathName() + "\n"));
    EXPECT_EQ (runByName (tool, { "--seconds", "0.2", "--output", output.getFullPathName() }).exitCode, 0);
}

// The build tree's bundle is for the tool that tree built, not for a copy of it elsewhere.
TEST_F (DefaultPluginTest, WithoutABundleTheToolSaysWhereItLooked)
{
    if (installedOnThisMachine())
        GTEST_SKIP() << "a bundle is installed system-wide";
    const auto tool = installTool ("usr/bin");
    // The message lists the folders searched in order: the one next to the tool, then the user's.
    const auto looked = "looked in " + directory.getChildFile ("usr/lib/vst3").getChildFile (builtBundle().getFileName()).getFullPathName()
        + ", " + home.getChildFile (".vst3").getChildFile (builtBundle().getFileName()).getFullPathName();

    const auto help = runByName (tool, { "--help" });
    // Help still succeeds when no bundle is found and only reports where it looked.
    EXPECT_EQ (help.exitCode, 0);
    EXPECT_TRUE (help.text.contains ("\nDefault plug-in: none found (" + looked)) << help.text;

    const auto before = fileNames (directory);
    // stderr only, to check the single error line.
    const auto run = runByName (tool, { "--seconds", "0.2", "--output", output.getFullPathName() }, juce::ChildProcess::wantStdErr);
    EXPECT_NE (run.exitCode, 0);
    EXPECT_TRUE (run.text.startsWith (juce::String (errorPrefix) + "plug-in not found (" + looked)) << run.text;
    // One line: after the trailing newline is trimmed, no other newline remains.
    EXPECT_EQ (run.text.trimEnd().indexOfChar ('\n'), -1) << run.text;
    // A render without a plug-in writes nothing.
    EXPECT_EQ (fileNames (directory), before);

    // The binary at its build location, run by full path, falls back to the bundle of its own
    // build tree, which the copies above did not.
    const auto built = runWith ({ "HOME=" + home.getFullPathName() }, WHIRLANE_RENDER_TOOL, { "--help" });
    EXPECT_TRUE (built.text.contains ("\nDefault plug-in: " + builtBundle().getFullPathName() + "\n")) << built.text;
}

//==============================================================================
// Presets named instead of given by path: the user's folder, then the factory presets.
class PresetNameTest : public HostSettingsTest
{
protected:
    void SetUp() override
    {
        HostSettingsTest::SetUp();
        // Under the test's home, which environment() passes as HOME.
        const auto user = directory.getChildFile ("home/Music/Tavori/Presets/LumikerWhirlane");
        // Under the folder passed as XDG_DATA_DIRS, in a subfolder named for this build's version.
        // Shared.lwhlp exists in both places with different contents, so which one a name finds is
        // audible.
        const auto factory = directory.getChildFile ("share/tavori/Default Presets/LumikerWhirlane/Ver." WHIRLANE_VERSION);
        const std::pair<juce::File, juce::String> files[] = {
            { user.getChildFile ("Mine.lwhlp"), presetDocument (valueElement ("mix", "number", "0.20000")) },
            { user.getChildFile ("Shared.lwhlp"), presetDocument (tunedValues) },
            { factory.getChildFile ("Shared.lwhlp"), presetDocument (valueElement ("mix", "number", "0.20000")) },
            { factory.getChildFile ("Factory.lwhlp"), presetDocument (tunedValues) },
        };
        for (const auto& [file, text] : files)
        {
            ASSERT_TRUE (file.getParentDirectory().createDirectory());
            ASSERT_TRUE (file.replaceWithText (text));
        }
    }

    // Both variables point into the test directory, so the user's real presets and the system's
    // data folders are not searched.
    juce::StringArray environment() const
    {
        return { "HOME=" + directory.getChildFile ("home").getFullPathName(),
                 "XDG_DATA_DIRS=" + directory.getChildFile ("share").getFullPathName() };
    }

    // runWith adds no --plugin of its own, so this passes the built bundle itself; the name may be
    // given with or without its extension.
    juce::AudioBuffer<float> renderNamed (const juce::String& name) const
    {
        auto arguments = shortChord;
        arguments.addArray ({ "--plugin", WHIRLANE_VST3_BUNDLE, "--output", output.getFullPathName(), "--preset", name });
        const auto run = runWith (environment(), WHIRLANE_RENDER_TOOL, arguments);
        EXPECT_EQ (run.exitCode, 0) << name;
        return readWav (output).samples;
    }
};

TEST_F (PresetNameTest, NameFindsTheUsersPresetFirstThenTheFactorys)
{
    // Renders by path give the reference sound of each document.
    const auto tuned = renderSamples ({ "--preset", "{dir}/tuned.lwhlp" });
    const auto partial = renderSamples ({ "--preset", "{dir}/partial.lwhlp" });
    // Only if the two sound different can the named renders below tell which file was found.
    ASSERT_FALSE (buffersEqual (tuned, partial));

    EXPECT_TRUE (buffersEqual (renderNamed ("Shared"), tuned)) << "the user's preset hides the factory one";
    // With the extension, the name still finds the user's file.
    EXPECT_TRUE (buffersEqual (renderNamed ("Mine.lwhlp"), partial));
    EXPECT_TRUE (buffersEqual (renderNamed ("Factory"), tuned));
}

TEST_F (PresetNameTest, ListShowsWhatANameFinds)
{
    const auto run = runWith (environment(), WHIRLANE_RENDER_TOOL, { "--list-presets" });
    ASSERT_EQ (run.exitCode, 0);
    const auto lines = juce::StringArray::fromLines (run.text.trimEnd());
    // Three lines, not four: Shared is listed once, from the user's folder, because that is the
    // copy the name finds.
    ASSERT_EQ (lines.size(), 3) << run.text;
    const char* const expected[][2] = { { "Mine", "home/Music" }, { "Shared", "home/Music" }, { "Factory", "share/tavori" } };
    for (int i = 0; i < 3; ++i)
    {
        // The trailing space keeps, for example, Mine from matching a longer name.
        EXPECT_TRUE (lines[i].startsWith (juce::String (expected[i][0]) + " ")) << lines[i];
        // Each line shows the folder its preset comes from.
        EXPECT_TRUE (lines[i].contains (directory.getChildFile (expected[i][1]).getFullPathName())) << lines[i];
    }
}

//==============================================================================
// The default settings lift a loud input above full scale: an integer file holds those
// samples clipped, and the summary counts them.
TEST_F (RenderToolTest, SummaryCountsTheSamplesAnIntegerFileClipped)
{
    auto loud = sine (2, 24000, 440.0, 48000.0);
    // An amplitude of 0.5 times 1.8 is 0.9, and 20 log10 0.9 is about -0.92 dB, so the input
    // itself stays below full scale.
    loud.applyGain (1.8f); // -1 dBFS
    const auto source = writeWav ("loud.wav", loud, 48000.0);

    // Without --format the output is float, which keeps values above 1.0.
    const auto floatRun = render ({ "--input", source.getFullPathName() });
    ASSERT_EQ (floatRun.exitCode, 0);
    EXPECT_FALSE (floatRun.text.contains ("clipped")) << "a float file keeps what is above full scale";
    // Samples above 1.0 on any channel, counted one by one; an integer file must clip each of
    // them.
    int above = 0;
    const auto rendered = readWav (output).samples;
    for (int channel = 0; channel < rendered.getNumChannels(); ++channel)
        for (int n = 0; n < rendered.getNumSamples(); ++n)
            above += std::abs (rendered.getSample (channel, n)) > 1.0f ? 1 : 0;
    // The rest of the test needs the default settings to push some samples past full scale.
    ASSERT_GT (above, 0) << "the input no longer clips with the default settings";

    const auto intRun = render ({ "--input", source.getFullPathName(), "--format", "int24" });
    ASSERT_EQ (intRun.exitCode, 0);
    // The count in the summary must equal the float file's count exactly.
    EXPECT_TRUE (intRun.text.contains (" (" + juce::String (above) + " samples clipped at full scale) -> ")) << intRun.text;

    // Nothing clips in silence, so no count is printed.
    const auto quiet = render ({ "--signal", "silence", "--seconds", "0.5", "--format", "int24" });
    EXPECT_FALSE (quiet.text.contains ("clipped")) << quiet.text;
}

//==============================================================================
// Ended by the user or by the system half way: the temporary file goes, the earlier output stays.
TEST_F (RenderToolTest, InterruptedRenderLeavesNoTemporaryFile)
{
    // Each of the three signals gets its own render, with the earlier output restored first.
    for (const int signal : { SIGINT, SIGTERM, SIGHUP })
    {
        SCOPED_TRACE (strsignal (signal));
        ASSERT_TRUE (output.replaceWithText ("earlier render"));
        // All strings are built before fork, so the child only calls exec and _exit.
        const std::string tool = WHIRLANE_RENDER_TOOL, bundle = WHIRLANE_VST3_BUNDLE, target = output.getFullPathName().toStdString();
        const pid_t child = fork();
        if (child == 0)
        {
            // 120 s of noise is long enough that the render is still running when the signal
            // arrives; execl's list ends with a null pointer.
            execl (tool.c_str(), tool.c_str(), "--plugin", bundle.c_str(), "--signal", "noise", "--seconds", "120", "--output",
                   target.c_str(), (char*) nullptr);
            _exit (127);
        }
        ASSERT_GT (child, 0);

        // Once the temporary file is there, the render is under way.
        bool started = false;
        // Polls every 10 ms for up to 3000 rounds, about 30 seconds; a second name in the
        // directory means the temporary file exists.
        for (int wait = 0; wait < 3000 && ! started; ++wait)
        {
            started = fileNames (directory).size() > 1;
            juce::Thread::sleep (10);
        }
        // Sent even if the start was never seen, so the child never outlives the test.
        kill (child, signal);
        int status = 0;
        // waitpid reaps the child and gives its status to the checks below.
        waitpid (child, &status, 0);

        EXPECT_TRUE (started) << "the render never began";
        // The process must end by that very signal, as the killed render's status shows, and not
        // by a normal exit.
        EXPECT_TRUE (WIFSIGNALED (status) && WTERMSIG (status) == signal) << "status " << status;
        // After cleanup only out.wav remains, with its earlier text.
        EXPECT_EQ (fileNames (directory), juce::StringArray { "out.wav" });
        EXPECT_EQ (output.loadFileAsString(), "earlier render");
    }
}

TEST_F (RenderToolTest, RenderStoppedByTheFileSizeLimitLeavesNoPartialFile)
{
    ASSERT_TRUE (output.replaceWithText ("earlier render"));
    // The shell sets a limit on file size and then execs the tool with "$0" and "$@", so the limit
    // applies to the tool and its exit code is seen directly. Ten seconds of noise is far more
    // than the limit allows.
    const auto run = runCommand ({ "/bin/sh", "-c", "ulimit -f 64; exec \"$0\" \"$@\"", WHIRLANE_RENDER_TOOL, "--plugin",
                                   WHIRLANE_VST3_BUNDLE, "--signal", "noise", "--seconds", "10", "--output", output.getFullPathName() },
                                 juce::ChildProcess::wantStdErr);

    // Exactly 1, with the single write error line, rather than a death by signal.
    EXPECT_EQ (run.exitCode, 1) << run.text;
    EXPECT_TRUE (run.text.startsWith (juce::String (errorPrefix) + "cannot write output file")) << run.text;
    // The partial temporary file is removed and the earlier output is left as it was.
    EXPECT_EQ (fileNames (directory), juce::StringArray { "out.wav" });
    EXPECT_EQ (output.loadFileAsString(), "earlier render");
}
} // namespace
