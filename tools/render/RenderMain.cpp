// whirlane-render: renders audio offline through a VST3 plug-in, hosted as a DAW would.

#include <iostream>
#include <optional>

#include <juce_events/juce_events.h>

#include "WhirlaneProduct.h"

#include "tools/render/InputAudio.h"
#include "tools/render/InterruptCleanup.h"
#include "tools/render/LevelMeter.h"
#include "tools/render/OutputFile.h"
#include "tools/render/PluginSearch.h"
#include "tools/render/PresetFolders.h"
#include "tools/render/PresetFile.h"
#include "tools/render/ProgressBar.h"
#include "tools/render/RenderError.h"
#include "tools/render/RenderHost.h"
#include "tools/render/RenderOptions.h"
#include "tools/render/StateFile.h"

namespace
{
juce::String lookedIn (const juce::Array<juce::File>& places)
{
    juce::StringArray paths;
    for (const auto& place : places)
        paths.add (place.getFullPathName());
    return "looked in " + paths.joinIntoString (", ");
}

// Used in the help text. A default-constructed file means the search failed, so the line lists the
// places searched instead of throwing.
juce::String defaultPluginLine (const PluginSearch& search)
{
    const auto found = search.found();
    if (found == juce::File())
        return "Default plug-in: none found (" + lookedIn (search.places()) + ")";
    return "Default plug-in: " + found.getFullPathName();
}

// Unlike defaultPluginLine, a failed search here ends the run, telling the user to pass --plugin.
juce::File defaultPlugin (const PluginSearch& search)
{
    const auto found = search.found();
    if (found == juce::File())
        throw RenderError ("plug-in not found (" + lookedIn (search.places()) + "); name one with --plugin");
    return found;
}

// A path when it names a file (or a folder to look in); otherwise a preset's name.
juce::File presetFile (const juce::String& given)
{
    // A relative path is resolved against the working directory, and an absolute one replaces it.
    const auto asPath = juce::File::getCurrentWorkingDirectory().getChildFile (given);
    // A slash marks a path even when nothing is there, so "presets/x" is returned as a path, while
    // "Warm" with no such file in the working directory is looked up by name.
    if (asPath.exists() || given.containsChar ('/'))
        return asPath;

    const auto folders = PresetFolders::forThisMachine();
    const auto named = folders.find (given);
    if (named == juce::File())
        throw RenderError ("--preset " + given + ": no such file, and no preset of that name (" + lookedIn (folders.places()) + ")");
    return named;
}

void listPresets()
{
    const auto folders = PresetFolders::forThisMachine();
    const auto presets = folders.all();
    if (presets.isEmpty())
        std::cout << "no presets found (" << lookedIn (folders.places()) << ")" << std::endl;
    // Names are padded to 24 columns so the paths line up; a longer name just pushes its path
    // further right.
    for (const auto& preset : presets)
        std::cout << preset.getFileNameWithoutExtension().paddedRight (' ', 24) << "  " << preset.getFullPathName() << std::endl;
}

juce::StringArray argumentsOf (int argc, char* argv[])
{
    juce::StringArray arguments;
    // Starts at 1 to skip the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));
    return arguments;
}

// The input is fed in blocks; the plug-in's reported latency is rendered too and cut
// off the front, so the output lines up with the input.
void renderBlocks (RenderHost& host, const InputAudio& input, int blockSize, OutputFile& output, LevelMeter& meter)
{
    const auto& source = input.samples();
    const int length = source.getNumSamples();
    // A negative reported latency counts as none.
    const int latency = juce::jmax (0, host.latencySamples());
    // For example, 1000 input samples, a latency of 100 and blocks of 512 give blocks of 512 and
    // 588 samples. The first block skips 100 samples, and 412 + 588 = 1000 samples are written.
    const int total = length + latency;
    juce::AudioBuffer<float> block (host.numChannels(), blockSize);
    ProgressBar progress;

    for (int start = 0; start < total; start += blockSize)
    {
        const int count = juce::jmin (blockSize, total - start);
        // The part of the block past the input's end takes no source samples: in the example, the
        // second block copies 1000 - 512 = 488 samples and the rest stays silent.
        const int fromSource = juce::jlimit (0, count, length - start);
        // The last, shorter block resizes the buffer without reallocating it, and the old samples
        // are not kept.
        block.setSize (block.getNumChannels(), count, false, false, true);
        // Clearing leaves silent every channel the source lacks and every sample past the input's
        // end.
        block.clear();
        for (int channel = 0; channel < source.getNumChannels(); ++channel)
            block.copyFrom (channel, 0, source, channel, start, fromSource);

        host.process (block);

        // Only the blocks that overlap the first latency samples skip anything, and a block inside
        // the latency writes nothing.
        const int skip = juce::jlimit (0, count, latency - start);
        output.write (block, skip, count - skip);
        meter.add (block, skip, count - skip);
        // This reaches 1.0 exactly on the last block, which draws 100 percent.
        progress.show ((double) (start + count) / total);
    }
}

juce::String summary (const InputAudio& input, const LevelMeter& meter, const juce::File& output)
{
    // The length comes from the input's samples and rate, so it describes the resampled input.
    const double seconds = input.samples().getNumSamples() / input.sampleRate();
    return "rendered " + juce::String (seconds, 2) + " s at " + juce::String (juce::roundToInt (input.sampleRate()))
        + " Hz: " + meter.describe() + " -> " + output.getFullPathName();
}

void warn (const juce::String& message)
{
    std::cerr << "whirlane-render: warning: " << message << std::endl;
}

void applyPreset (RenderHost& host, const PresetFile& preset)
{
    // A newer preset is not refused; values this version does not know come back from
    // host.applyPreset as unknown names.
    if (preset.isFromNewerVersion())
        warn (preset.filePath() + " is from a newer preset version (" + preset.versionText() + "); applying the values this version knows");
    for (const auto& name : host.applyPreset (preset))
        warn (preset.filePath() + ": the plug-in has no parameter \"" + name + "\"; ignored");
}

// In the order a host restores a session: state, program, preset, then single parameters.
void applySettings (RenderHost& host, const RenderOptions& options, const juce::MemoryBlock& state, const std::optional<PresetFile>& preset)
{
    // An empty block means no --state was given.
    if (! state.isEmpty())
        host.loadState (state);
    if (options.program)
        host.selectProgram (*options.program);
    if (preset)
        applyPreset (host, *preset);
    for (const auto& [name, value] : options.settings)
        host.set (name, value);
}

// The output stays a temporary file until the caller commits it; returns the summary line.
juce::String render (RenderHost& host, const InputAudio& input, const RenderOptions& options, std::optional<OutputFile>& output)
{
    // The plug-in runs at the input's rate, which already reflects --sample-rate or the file's own
    // rate.
    host.prepare (options.layout, input.sampleRate(), options.blockSize, options.tempo);
    output.emplace (options.output, input.sampleRate(), options.outputChannels(), options.bitsPerSample());
    LevelMeter meter (options.outputChannels(), options.format != RenderOptions::Format::float32);
    renderBlocks (host, input, options.blockSize, *output, meter);
    // Resources are released before the summary and before the caller commits the output.
    host.release();
    return summary (input, meter, options.output);
}

int run (const juce::StringArray& arguments)
{
    // Any RenderError from parsing reaches main, which prints it and exits with status 1.
    auto options = RenderOptions::parse (arguments);
    if (options.showHelp)
    {
        std::cout << RenderOptions::helpText (defaultPluginLine (PluginSearch::forThisProgram()));
        return 0;
    }
    if (options.showVersion)
    {
        std::cout << "whirlane-render (" WHIRLANE_PRODUCT_NAME ") " << WHIRLANE_VERSION << std::endl;
        return 0;
    }
    if (options.listPresets)
    {
        listPresets();
        return 0;
    }
    // The default plug-in is searched for only when --plugin was not given.
    if (options.plugin == juce::File())
        options.plugin = defaultPlugin (PluginSearch::forThisProgram());

    // Every file is read, and every file to write opened, before the plug-in loads: a wrong
    // one fails fast.
    std::optional<InputAudio> input;
    // Without --output nothing is rendered, so no input is read.
    if (options.renders())
        input.emplace (options);
    const auto state = options.state != juce::File() ? StateFile::load (options.state) : juce::MemoryBlock();
    std::optional<PresetFile> preset;
    if (options.appliesPreset())
        preset.emplace (presetFile (options.preset));
    std::optional<StateFile> savedState;
    if (options.savesState())
        savedState.emplace (options.saveState);

    // Loading the plug-in comes only after every file has been read or opened.
    RenderHost host (options.plugin);
    applySettings (host, options, state, preset);
    juce::MemoryBlock stateToSave;
    if (savedState)
    {
        // The state is taken after all the settings are applied and before the render, so
        // processing audio cannot change what is saved.
        stateToSave = host.state();
        savedState->write (stateToSave);
    }

    std::optional<OutputFile> output;
    // An empty summary stands for a run that saved state only.
    const auto rendered = input ? render (host, *input, options, output) : juce::String();

    // Both files take their places only once everything has succeeded.
    if (savedState)
        savedState->commit();
    // An exception at any earlier step skips both commits, so neither file is replaced.
    if (output)
        output->commit();

    if (rendered.isNotEmpty())
        std::cout << rendered << std::endl;
    if (savedState)
        std::cout << "saved state (" << stateToSave.getSize() << " bytes) -> " << options.saveState.getFullPathName() << std::endl;
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    InterruptCleanup::install();
    // Hosting plug-ins needs JUCE's message manager, which this initialiser sets up for the whole
    // run.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    try
    {
        return run (argumentsOf (argc, argv));
    }
    catch (const std::exception& error)
    {
        // Each carriage return and line feed becomes a space, so an error of several lines prints
        // as one.
        const auto message = juce::String::fromUTF8 (error.what()).replaceCharacters ("\r\n", "  ").trim();
        std::cerr << "whirlane-render: " << message << std::endl;
        return 1;
    }
}
