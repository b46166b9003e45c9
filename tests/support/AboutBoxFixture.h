#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <Tavori_lumiker/Tavori_lumiker.h>

#include "plugin/PluginEditor.h"
#include "tests/support/GuiTestSupport.h"

using AboutContent = Tavori::Lumiker::About::Content<LumikerWhirlaneAudioProcessorEditor>;
using AboutBox = Tavori::Lumiker::About::Box<LumikerWhirlaneAudioProcessorEditor>;

// An editor on the display and the about box it opens, with the addresses its logo would
// have launched.
class AboutBoxFixture : public testing::Test
{
public:
    void SetUp() override
    {
        PluginSettings::settingsFile().deleteFile();
        editor = std::make_unique<LumikerWhirlaneAudioProcessorEditor> (processor);
        editor->setTopLeftPosition (40, 40);
        editor->addToDesktop (0);
        editor->setVisible (true);
    }

    void TearDown() override
    {
        if (window != nullptr)
            window->exitModalState (0);
        pumpMessages();
        editor.reset();
    }

    // The editor sets the processor's UI scale from its width (530 at scale 1).
    void open (float scale)
    {
        editor->setSize (juce::roundToInt (530.0f * scale), juce::roundToInt (650.0f * scale));
        ASSERT_FLOAT_EQ (processor.uiScale, scale);
        AboutBox box (*editor, false);
        window = box.getWindow();
        ASSERT_NE (window, nullptr);
        content = dynamic_cast<AboutContent*> (window->getContentComponent());
        ASSERT_NE (content, nullptr);
        content->getLogo().launcher = [this] (const juce::URL& address) { launched.add (address.toString (false)); };
    }

    bool isOpen() const { return window != nullptr; }

    // A press and release through the window's peer, so the click reaches whatever child
    // is under the point, as a real one would.
    void clickAt (juce::Point<int> pointInContent)
    {
        const auto position = window->getLocalPoint (content, pointInContent).toFloat();
        const auto time = juce::Time::currentTimeMillis();
        window->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position,
                                             juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                             juce::MouseInputSource::defaultPressure, 0.0f, time);
        if (window != nullptr && window->getPeer() != nullptr)
            window->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, juce::ModifierKeys(),
                                                 juce::MouseInputSource::defaultPressure, 0.0f, time + 20);
        pumpMessages();
    }

    LumikerWhirlaneAudioProcessor processor;
    std::unique_ptr<LumikerWhirlaneAudioProcessorEditor> editor;
    juce::Component::SafePointer<juce::DialogWindow> window;
    AboutContent* content = nullptr;
    juce::StringArray launched;
};
