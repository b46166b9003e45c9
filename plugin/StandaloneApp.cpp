#include "plugin/StandaloneApp.h"

#include <iostream>

#include <Tavori_animation/Tavori_animation.h>

// JUCE's window and the plug-in holder behind it, as JUCE's own standalone app includes them.
#include <juce_audio_plugin_client/utility/juce_IncludeModuleHeaders.h>
#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_gui_extra/juce_gui_extra.h>
#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>
// JUCE's plug-in headers name juce::Component so for the plug-in's code; ours names it in full.
#undef Component

namespace
{
const char* const programName = "lumiker-whirlane";
}

StandaloneApp::StandaloneApp()
{
    // Where JUCE's own standalone app keeps its audio settings: ~/.config/Lumiker Whirlane.settings.
    juce::PropertiesFile::Options options;
    options.applicationName = getApplicationName();
    options.filenameSuffix = ".settings";
    options.osxLibrarySubFolder = "Application Support";
    options.folderName = "~/.config";
    appProperties.setStorageParameters (options);
}

StandaloneApp::~StandaloneApp() = default;

const juce::String StandaloneApp::getApplicationName()
{
    return JucePlugin_Name;
}

const juce::String StandaloneApp::getApplicationVersion()
{
    return JucePlugin_VersionString;
}

juce::String StandaloneApp::helpText()
{
    return juce::String ("usage: ") + programName + " [--help | --version]\n"
        + "Opens the " JucePlugin_Name " effect in a window of its own, on live audio input.\n"
        + "Its audio and MIDI settings are kept in ~/.config/" JucePlugin_Name ".settings.\n"
        + "It needs a graphical display (the DISPLAY environment variable).\n";
}

// The first frame of the maker's logo strip, drawn over black: its brightness becomes the
// icon's opacity, so it shows on any panel without a black square round it.
juce::Image StandaloneApp::icon()
{
    const auto strip = juce::ImageCache::getFromMemory (Tavori::Animation::Logo::png, Tavori::Animation::Logo::pngSize);
    const int side = juce::jmin (Tavori::Animation::Logo::height, strip.getWidth(), strip.getHeight());
    juce::Image image (juce::Image::ARGB, side, side, true);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const auto over = strip.getPixelAt (x, y);
            const int alpha = juce::jmax (over.getRed(), over.getGreen(), over.getBlue());
            const auto unmixed = [alpha] (juce::uint8 part) { return (juce::uint8) (part * 255 / alpha); };
            if (alpha > 0)
                image.setPixelAt (
                    x, y, juce::Colour (unmixed (over.getRed()), unmixed (over.getGreen()), unmixed (over.getBlue()), (juce::uint8) alpha));
        }
    return image;
}

void StandaloneApp::initialise (const juce::String&)
{
    if (! mayOpenWindow())
        return;

    mainWindow.reset (createWindow());
    mainWindow->setVisible (true);
    // The window manager shows this in docks and task bars; it exists once the window is shown.
    if (auto* peer = mainWindow->getPeer())
        peer->setIcon (icon());
}

bool StandaloneApp::mayOpenWindow()
{
    const auto arguments = getCommandLineParameterArray();
    if (arguments.contains ("--help") || arguments.contains ("-h"))
    {
        std::cout << helpText();
        endWithStatus (0);
        return false;
    }
    if (arguments.contains ("--version"))
    {
        std::cout << JucePlugin_Name " " JucePlugin_VersionString << std::endl;
        endWithStatus (0);
        return false;
    }
    if (! arguments.isEmpty())
    {
        std::cerr << programName << ": unknown argument \"" << arguments[0] << "\" (see --help)" << std::endl;
        endWithStatus (2);
        return false;
    }
    // Without a display JUCE finds no screen to place a window on.
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
    {
        const auto display = juce::SystemStats::getEnvironmentVariable ("DISPLAY", {});
        std::cerr << programName << ": cannot open the display "
                  << (display.isEmpty() ? juce::String ("(DISPLAY is not set)") : "\"" + display + "\"") << std::endl;
        endWithStatus (1);
        return false;
    }
    return true;
}

void StandaloneApp::endWithStatus (int status)
{
    setApplicationReturnValue (status);
    quit();
}

juce::StandaloneFilterWindow* StandaloneApp::createWindow()
{
    const auto background = juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId);
    return new juce::StandaloneFilterWindow (getApplicationName(), background, appProperties.getUserSettings(), false, {}, nullptr, {});
}

void StandaloneApp::shutdown()
{
    mainWindow = nullptr;
    appProperties.saveIfNeeded();
}

void StandaloneApp::systemRequestedQuit()
{
    if (mainWindow != nullptr)
        mainWindow->pluginHolder->savePluginState();

    if (juce::ModalComponentManager::getInstance()->cancelAllModalComponents())
    {
        juce::Timer::callAfterDelay (100, [] {
            if (auto* app = juce::JUCEApplicationBase::getInstance())
                app->systemRequestedQuit();
        });
        return;
    }
    quit();
}

JUCE_CREATE_APPLICATION_DEFINE (StandaloneApp)
