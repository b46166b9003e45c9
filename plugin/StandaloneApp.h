#pragma once

#include <memory>

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
class StandaloneFilterWindow;
}

// The standalone program: JUCE's plug-in window with its audio settings, which first answers
// --help and --version without a window and refuses plainly to start without a display. Its
// window carries the product's name as its class (the desktop entry's StartupWMClass) and the
// product's icon, so docks and task bars group and show it.
class StandaloneApp : public juce::JUCEApplication
{
public:
    StandaloneApp();
    ~StandaloneApp() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted (const juce::String&) override {}

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void systemRequestedQuit() override;

    static juce::String helpText();
    static juce::Image icon();

private:
    // Answers what needs no window; false when the program should end instead of opening one.
    bool mayOpenWindow();
    void endWithStatus (int status);
    juce::StandaloneFilterWindow* createWindow();

    juce::ApplicationProperties appProperties;
    std::unique_ptr<juce::StandaloneFilterWindow> mainWindow;
};
