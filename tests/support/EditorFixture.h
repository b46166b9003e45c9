#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "plugin/PluginEditor.h"
#include "tests/support/GuiTestSupport.h"

// Counts what the processor tells the host, per parameter index.
struct HostNotifications : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        ++changes[index];
        lastValue[index] = value;
        events[index] += 'v';
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { events[index] += 'b'; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { events[index] += 'e'; }
    int total() const
    {
        int sum = 0;
        for (const auto& entry : changes)
            sum += entry.second;
        return sum;
    }
    std::map<int, int> changes;
    std::map<int, float> lastValue;
    // Per parameter, in order: b (gesture begins), v (value), e (gesture ends).
    std::map<int, std::string> events;
};

// An editor on a prepared processor whose notifications to the host are recorded.
class EditorFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        PluginSettings::settingsFile().deleteFile();
        processor.prepareToPlay (48000.0, 512);
        processor.addListener (&host);
        editor = std::make_unique<LumikerWhirlaneAudioProcessorEditor> (processor);
    }

    void TearDown() override
    {
        editor.reset();
        processor.removeListener (&host);
    }

    LumikerWhirlaneAudioProcessor processor;
    HostNotifications host;
    std::unique_ptr<LumikerWhirlaneAudioProcessorEditor> editor;
};

// The editor in a window on the display, where accessibility handlers and keyboard focus exist.
class DesktopEditorFixture : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        editor->addToDesktop (0);
        editor->setVisible (true);
        pumpMessages();
    }

    void TearDown() override
    {
        editor->removeFromDesktop();
        EditorFixture::TearDown();
    }

    // A key as the window receives it from the display; true when something used it.
    bool press (int keyCode, juce::ModifierKeys modifiers = {})
    {
        const auto used = editor->getPeer()->handleKeyPress (juce::KeyPress (keyCode, modifiers, 0));
        pumpMessages();
        return used;
    }
};
