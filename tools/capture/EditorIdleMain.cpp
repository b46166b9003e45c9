// whirlane-editor-idle: how much CPU an open, idle editor costs in a host.
//
//   whirlane-editor-idle [--format vst3|lv2] [--seconds 10] [--no-editor]
//
// Loads the built bundle through JUCE's VST3 (or LV2) hosting, prepares it as a host with
// its transport stopped does, opens its editor in a desktop window, lets the message loop
// run for the given time with nothing changing, and prints the process's CPU time over that
// period as a share of one core; --no-editor measures the same without the window, which
// is what a session that merely holds the plug-in costs. Needs a display (xvfb-run -a).

#include <sys/resource.h>

#include <iostream>

#include <juce_audio_processors/juce_audio_processors.h>

#include "tests/support/HostedWhirlane.h"
#include "tools/common/BareDisplay.h"

namespace
{
juce::String optionValue (const juce::StringArray& arguments, const juce::String& name, const juce::String& fallback)
{
    const int index = arguments.indexOf (name);
    return index >= 0 && index + 1 < arguments.size() ? arguments[index + 1] : fallback;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    const auto seconds = [] (const timeval& t) { return (double) t.tv_sec + (double) t.tv_usec / 1.0e6; };
    return seconds (usage.ru_utime) + seconds (usage.ru_stime);
}

struct Usage
{
    double cpu = 0.0, wall = 0.0;
};

// Runs the blocking loop an application runs (it waits for events instead of polling):
// first a second to let the window settle (first paint, first timer ticks), then the
// measured period. The loop can be stopped only once, so both happen in one run.
Usage measureMessageLoop (int milliseconds)
{
    Usage start, end;
    const auto now = [] { return Usage { cpuSeconds(), juce::Time::getMillisecondCounterHiRes() / 1000.0 }; };
    juce::Timer::callAfterDelay (1000, [&] { start = now(); });
    juce::Timer::callAfterDelay (1000 + milliseconds, [&] {
        end = now();
        juce::MessageManager::getInstance()->stopDispatchLoop();
    });
    juce::MessageManager::getInstance()->runDispatchLoop();
    return { end.cpu - start.cpu, end.wall - start.wall };
}

} // namespace

int main (int argc, char* argv[])
{
    ignoreBareDisplayErrors();
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    const auto formatName = optionValue (arguments, "--format", "vst3");
    if (formatName != "vst3" && formatName != "lv2")
    {
        std::cerr << "--format must be vst3 or lv2\n";
        return 2;
    }
    const auto seconds = optionValue (arguments, "--seconds", "10").getIntValue();
    if (seconds < 1 || seconds > 600)
    {
        std::cerr << "--seconds must be 1 to 600\n";
        return 2;
    }

    HostedWhirlane host (formatName == "lv2" ? PluginFormat::lv2 : PluginFormat::vst3);
    if (! host.isLoaded())
    {
        std::cerr << host.getLoadError() << "\n";
        return 1;
    }
    host.prepare();

    std::unique_ptr<juce::AudioProcessorEditor> editor;
    if (! arguments.contains ("--no-editor"))
    {
        editor.reset (host.plugin().createEditor());
        editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        editor->setVisible (true);
    }
    const auto usage = measureMessageLoop (seconds * 1000);
    const auto cpu = usage.cpu;
    const auto wall = usage.wall;

    const auto what = editor != nullptr ? "idle editor " + juce::String (editor->getWidth()) + " x " + juce::String (editor->getHeight())
                                        : juce::String ("no editor");
    std::cout << formatName << ", " << what << ": " << cpu << " s CPU in " << wall << " s (" << juce::String (100.0 * cpu / wall, 2)
              << " % of one core)\n";

    editor.reset();
    host.plugin().releaseResources();
    return 0;
}
