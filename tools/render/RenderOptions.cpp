/*
 * Parses the tool's command line into RenderOptions and checks that the options fit together. Each
 * option is a row of a table that holds its name, argument label, help text and a function that
 * stores the value. parse looks each argument up in that table and helpText prints the same rows,
 * so help and parsing share one list. After all arguments are applied, complete checks the
 * combinations unless help, version or the preset list was asked for, and completeRender fills in
 * the default signal.
 */
#include "tools/render/RenderOptions.h"

#include <cmath>
#include <limits>

#include <sys/stat.h>

#include "tools/render/NumberText.h"
#include "tools/render/RenderError.h"
#include "tools/render/TestSignal.h"

namespace
{
double parseNumber (const juce::String& option, const juce::String& text)
{
    // An empty result from NumberText means the text is not a number.
    if (const auto value = NumberText::parse (text))
        return *value;
    throw RenderError (option + ": not a number: \"" + text + "\"");
}

juce::String plain (double value)
{
    // Whole values print without decimals and others with three, e.g. 8000 prints as "8000" and
    // 0.001 as "0.001".
    return juce::String (value, value == std::floor (value) ? 0 : 3);
}

double parseInRange (const juce::String& option, const juce::String& text, double low, double high)
{
    const double value = parseNumber (option, text);
    // Both ends are allowed, so --tempo 1 and --tempo 1000 are accepted.
    if (value < low || value > high)
        throw RenderError (option + ": " + text + " is out of range (" + plain (low) + " to " + plain (high) + ")");
    return value;
}

int parseInteger (const juce::String& option, const juce::String& text, int low, int high)
{
    // The range is checked before wholeness, so "70000" for --block-size fails on range and "2.5"
    // fails as not whole.
    const double value = parseInRange (option, text, low, high);
    if (value != std::floor (value))
        throw RenderError (option + ": not a whole number: \"" + text + "\"");
    // The value is whole and lies between two int bounds, so the cast keeps it exactly.
    return (int) value;
}

// Only the plug-in knows how many programs it has; the host checks the upper end.
int parseProgram (const juce::String& text)
{
    const double value = parseNumber ("--program", text);
    // Any whole number from 0 to the int maximum passes here; the host later rejects an index past
    // the plug-in's last program.
    if (value < 0.0 || value > std::numeric_limits<int>::max() || value != std::floor (value))
        throw RenderError ("--program: not a program number (0, 1, 2 ...): \"" + text + "\"");
    return (int) value;
}

juce::File parseFile (const juce::String& text)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (text);
}

// By path, or as one file reached by two names (a link, "./x" and "x").
bool isSameFile (const juce::File& a, const juce::File& b)
{
    struct stat first, second;
    // Equal paths count as the same file even when nothing exists there yet.
    if (a == b)
        return true;
    // When either file does not exist, stat fails and the files count as different, so an output
    // that is not yet written never matches the input by this test.
    return stat (a.getFullPathName().toRawUTF8(), &first) == 0 && stat (b.getFullPathName().toRawUTF8(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

template <typename Value>
Value parseWord (const juce::String& option, const juce::String& text, std::initializer_list<std::pair<const char*, Value>> words)
{
    juce::StringArray known;
    for (const auto& [word, value] : words)
    {
        // Words match exactly and with case, and the first matching row wins.
        if (text == word)
            return value;
        known.add (word);
    }
    // Every known word is listed, joined by "|", in the order the rows were given.
    throw RenderError (option + ": unknown value \"" + text + "\" (one of " + known.joinIntoString ("|") + ")");
}

std::pair<juce::String, juce::String> parseSetting (const juce::String& text)
{
    // The split is at the first "=", so a value may itself contain "=". For example, " Mix = 0.5 "
    // gives ("Mix", "0.5"), and an empty value is allowed.
    const auto name = text.upToFirstOccurrenceOf ("=", false, false).trim();
    // Without an "=", the name would be the whole text, so this check is what rejects "Mix".
    if (! text.contains ("=") || name.isEmpty())
        throw RenderError ("--set: expected NAME=VALUE, got \"" + text + "\"");
    return { name, text.fromFirstOccurrenceOf ("=", false, false).trim() };
}

using Layout = RenderOptions::Layout;
using Format = RenderOptions::Format;

// One row per option: adding an option is adding a row.
struct Option
{
    const char* name;
    const char* argument; // nullptr for a plain switch
    const char* help;
    // A plain switch's function receives an empty string.
    void (*apply) (RenderOptions&, const juce::String&);
};

// The rows print in this order in the help.
const Option optionTable[] = {
    { "--plugin", "PATH", "VST3 bundle to host (default: the one built or installed with this tool)",
      [] (RenderOptions& o, const juce::String& v) { o.plugin = parseFile (v); } },
    { "--input", "FILE", "audio file to process: WAV, AIFF or FLAC",
      [] (RenderOptions& o, const juce::String& v) { o.input = parseFile (v); } },
    { "--signal", "NAME", "built-in test signal instead of a file: chord (default), sine, noise, impulse, silence",
      [] (RenderOptions& o, const juce::String& v) {
          // An unknown signal name is caught while parsing, before any file or plug-in is touched.
          if (! TestSignal::isKnown (v))
              throw RenderError ("--signal: unknown signal \"" + v + "\" (one of " + TestSignal::names().joinIntoString ("|") + ")");
          o.signal = v;
      } },
    { "--seconds", "S", "length of a built-in signal in seconds (default 4)",
      [] (RenderOptions& o, const juce::String& v) { o.seconds = parseInRange ("--seconds", v, 0.001, 3600.0); } },
    { "--output", "FILE", "WAV file to write (required unless --save-state); replaced only when the render succeeds",
      [] (RenderOptions& o, const juce::String& v) { o.output = parseFile (v); } },
    { "--format", "float32|int24", "sample format of the output file (default float32)",
      [] (RenderOptions& o, const juce::String& v) {
          o.format = parseWord<Format> ("--format", v, { { "float32", Format::float32 }, { "int24", Format::int24 } });
      } },
    { "--set", "NAME=VALUE",
      "set a plug-in parameter by the name the plug-in reports; VALUE is a normalised "
      "0..1 number, on/off (true/false) for switches, or a choice's text; repeatable",
      [] (RenderOptions& o, const juce::String& v) { o.settings.push_back (parseSetting (v)); } },
    { "--state", "FILE", "host state to load first, as --save-state writes it (the plug-in's own state block)",
      [] (RenderOptions& o, const juce::String& v) { o.state = parseFile (v); } },
    { "--program", "N", "program to select after --state, before --preset and --set (0 to 11 for Lumiker Whirlane)",
      [] (RenderOptions& o, const juce::String& v) { o.program = parseProgram (v); } },
    { "--preset", "NAME|FILE",
      "Lumiker Whirlane preset to apply before --set: a .lwhlp file, or the name of one in the "
      "user's preset folder or the factory presets (see --list-presets)",
      [] (RenderOptions& o, const juce::String& v) {
          // An empty name would read as no preset at all, because appliesPreset tests for
          // emptiness.
          if (v.isEmpty())
              throw RenderError ("--preset: empty name");
          o.preset = v;
      } },
    { "--list-presets", nullptr, "list the presets --preset finds by name, and where they are",
      [] (RenderOptions& o, const juce::String&) { o.listPresets = true; } },
    { "--save-state", "FILE",
      "write the plug-in's state, once --state, --program, --preset and --set are applied; "
      "without --output nothing is rendered",
      [] (RenderOptions& o, const juce::String& v) { o.saveState = parseFile (v); } },
    { "--sample-rate", "HZ", "sample rate (default 48000, or the input file's rate); a file at another rate is resampled",
      [] (RenderOptions& o, const juce::String& v) { o.sampleRate = parseInteger ("--sample-rate", v, 8000, 768000); } },
    { "--block-size", "N", "samples per processBlock call (default 512)",
      [] (RenderOptions& o, const juce::String& v) { o.blockSize = parseInteger ("--block-size", v, 1, 65536); } },
    { "--layout", "mono|stereo|mono-to-stereo", "bus layout (default stereo); a file's channels are mixed down or copied to fit",
      [] (RenderOptions& o, const juce::String& v) {
          o.layout = parseWord<Layout> (
              "--layout", v, { { "mono", Layout::mono }, { "stereo", Layout::stereo }, { "mono-to-stereo", Layout::monoToStereo } });
      } },
    { "--tempo", "BPM", "tempo the host reports while playing (default 120)",
      [] (RenderOptions& o, const juce::String& v) { o.tempo = parseInRange ("--tempo", v, 1.0, 1000.0); } },
    { "--help", nullptr, "show this help", [] (RenderOptions& o, const juce::String&) { o.showHelp = true; } },
    { "--version", nullptr, "show the name and version", [] (RenderOptions& o, const juce::String&) { o.showVersion = true; } },
};

const Option& findOption (const juce::String& name)
{
    // "-h" is the only short alias, and it maps to the --help row.
    for (const auto& option : optionTable)
        if (name == option.name || (name == "-h" && juce::String (option.name) == "--help"))
            return option;
    throw RenderError ("unknown option \"" + name + "\" (see --help)");
}
} // namespace

RenderOptions RenderOptions::parse (const juce::StringArray& arguments)
{
    RenderOptions options;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& option = findOption (arguments[i]);
        juce::String value;
        if (option.argument != nullptr)
        {
            // The next argument is taken as the value even when it starts with "--", so "--output
            // --help" names a file called "--help".
            if (++i >= arguments.size())
                throw RenderError (juce::String (option.name) + " needs a value: " + option.argument);
            value = arguments[i];
        }
        // A repeated option overwrites its earlier value, except --set, which appends one more
        // setting.
        option.apply (options, value);
    }

    // Informational options skip the checks, so "--help" alone succeeds without --output.
    if (! options.onlyInforms())
        options.complete();
    return options;
}

void RenderOptions::complete()
{
    if (savesState())
    {
        if (saveState.isDirectory())
            throw RenderError ("state file is a directory: " + saveState.getFullPathName());
        // The comparison is by path only; unlike the input check, it does not look at links.
        if (saveState == output)
            throw RenderError ("--save-state and --output name the same file");
    }

    // With --output, the render checks run. With neither --output nor --save-state, the run fails.
    // A state-only run fails if it names any render input.
    if (renders())
        completeRender();
    else if (! savesState())
        throw RenderError ("no --output FILE given (see --help)");
    else if (hasInputFile() || signal.isNotEmpty() || seconds)
        throw RenderError ("--input, --signal and --seconds need --output (without it only the state is saved)");
}

void RenderOptions::completeRender()
{
    if (output.isDirectory())
        throw RenderError ("output is a directory: " + output.getFullPathName());
    // The extensions are passed as one semicolon-separated list, so any listed extension is
    // accepted.
    if (! output.hasFileExtension (writableExtensions().joinIntoString (";")))
        throw RenderError ("--output " + output.getFullPathName() + ": cannot write "
                           + (output.getFileExtension().isEmpty() ? juce::String ("a file without an extension")
                                                                  : "\"" + output.getFileExtension() + "\" files")
                           + "; it writes WAV (" + writableExtensions().joinIntoString (", ") + ")");
    // A render that writes over its own input would read a file it is replacing.
    if (hasInputFile() && isSameFile (input, output))
        throw RenderError ("--input and --output name the same file: " + output.getFullPathName());

    if (hasInputFile())
    {
        if (signal.isNotEmpty())
            throw RenderError ("give either --input or --signal, not both");
        if (seconds)
            throw RenderError ("--seconds applies to built-in signals only, not to --input");
    }
    else if (signal.isEmpty())
    {
        // The default signal is used only when neither a file nor a signal was given.
        signal = defaultSignal;
    }
}

juce::String RenderOptions::helpText (const juce::String& defaultPluginLine)
{
    juce::String text;
    text << "usage: whirlane-render [options] --output FILE\n"
         << "       whirlane-render [options] --save-state FILE\n"
         << "Renders audio through a VST3 plug-in the way a host does, offline, and writes a WAV file.\n\n";

    for (const auto& option : optionTable)
    {
        // Heads are padded to 40 columns so the help texts line up; paddedRight never shortens a
        // longer head.
        const juce::String head =
            juce::String ("  ") + option.name + (option.argument != nullptr ? juce::String (" ") + option.argument : juce::String());
        text << head.paddedRight (' ', 40) << option.help << "\n";
    }

    text << "\n"
         << defaultPluginLine << "\n"
         << "Errors print one line starting with \"whirlane-render: \" and exit with status 1.\n";
    return text;
}
