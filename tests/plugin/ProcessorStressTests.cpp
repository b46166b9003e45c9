#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "plugin/SafeXml.h"
#include "tests/support/ProcessorTestSupport.h"

namespace
{
using Clock = std::chrono::steady_clock;

// A value the table may hold: 0..1, and exactly 0 or 1 for a switch.
bool isStorable (const TavoriParameterMap& map, float value)
{
    if (map.maxValue == 0)
        return value == 0.0f || value == 1.0f;
    return value >= 0.0f && value <= 1.0f;
}

// A saved state that reads back as the full table with every value in its range.
bool isCompleteState (const juce::MemoryBlock& state)
{
    const auto document = SafeXml::fromBinary (state.getData(), (int) state.getSize());
    if (document == nullptr || ! document->hasTagName ("tavoriPatch"))
        return false;
    auto* properties = document->getChildByName ("Properties");
    if (properties == nullptr || properties->getNumChildElements() != LumikerWhirlaneAudioProcessor::numPrograms)
        return false;

    for (auto* preset : properties->getChildIterator())
    {
        if (preset->getNumChildElements() != ProgramSlot::numChannels)
            return false;
        for (auto* channel : preset->getChildIterator())
        {
            if (channel->getNumChildElements() != Whirlane::numParameters)
                return false;
            for (auto* value : channel->getChildIterator())
            {
                const auto text = value->getAllSubText();
                if (value->getStringAttribute ("type") == "boolean" ? text != "true" && text != "false"
                                                                    : ! (text.getFloatValue() >= 0.0f && text.getFloatValue() <= 18.0f))
                    return false;
            }
        }
    }
    return true;
}

// Runs body repeatedly on its own thread until the deadline.
template <typename Body>
std::thread loopUntil (Clock::time_point deadline, Body body)
{
    return std::thread ([deadline, body]() mutable {
        for (int round = 0; Clock::now() < deadline; ++round)
            body (round);
    });
}
} // namespace

// Host automation, editor-style reads and writes, bulk reloads, state saves and audio at
// once, as hosts do them.
// Built with ThreadSanitizer: any data race fails the run.
TEST (ProcessorStress, ParameterChangesRaceFreeAgainstRunningBlocks)
{
    LumikerWhirlaneAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);
    auto& parameters = processor.getParameters();
    FixedTempoPlayHead playHead (120.0);
    processor.setPlayHead (&playHead);

    const auto deadline = Clock::now() + std::chrono::seconds (3);
    std::atomic<long> blocks { 0 }, nonFinite { 0 };

    auto audio = loopUntil (deadline, [&] (int round) {
        auto buffer = noiseBuffer (2, 1 + round % 256, round);
        juce::MidiBuffer midi;
        {
            // The plug-in wrappers hold the callback lock around every block.
            const juce::ScopedLock lock (processor.getCallbackLock());
            processor.processBlock (buffer, midi);
        }
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                if (! std::isfinite (buffer.getSample (ch, i)))
                    ++nonFinite;
        ++blocks;
    });

    auto automation = loopUntil (deadline, [&] (int round) {
        juce::Random random (round);
        for (auto* parameter : parameters)
            parameter->setValueNotifyingHost (random.nextFloat());
    });

    // The message thread: whole-set reloads, the preset menu and the A/B page, which also
    // write the preset paths a state save reads.
    const juce::TemporaryFile folder;
    folder.getFile().createDirectory();
    auto message = loopUntil (deadline, [&] (int round) {
        processor.suspendProcessing (true);
        processor.paramsCalculated = false;
        for (int i = 0; i < parameters.size(); ++i)
            processor.setParameterNotifyingHostFromIndex (i, (float) ((round + i) % 10) / 9.0f);
        processor.calc();
        processor.suspendProcessing (false);
        processor.setParameterNotifyingHostFromIndex (0, (float) (round % 2));

        processor.switchChannel (round % ProgramSlot::numChannels);
        if (round % 5 == 0)
            processor.setCurrentProgram (round % LumikerWhirlaneAudioProcessor::numPrograms);

        // The path is written last, so a save during the pause reads it with nothing else
        // ordering the two threads: only the path's own lock keeps that race-free.
        const auto file = folder.getFile().getChildFile ("Preset" + juce::String (round % 3) + ".lwhlp");
        if (round % 2 == 0)
            processor.savePresetFile (file);
        else
            processor.loadPresetFile (file);
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    });

    std::atomic<long> unstorable { 0 }, badStates { 0 };
    auto editor = loopUntil (deadline, [&] (int round) {
        // A resize and the gear, as the window does them, and the refresh that reads the table.
        processor.uiScale = 1.0f + (float) (round % 3) * 0.5f;
        processor.viewState = round % 2 == 0;
        for (int i = 0; i < parameters.size(); ++i)
            if (! isStorable (processor.getParameterMap (i), processor.getParameterFromIndex (i)))
                ++unstorable;
        processor.parametersChanged = false;
        processor.needsCompare = false;
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    });

    // Some hosts save their session from a thread of their own while all this goes on.
    auto saving = loopUntil (deadline, [&] (int) {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        if (! isCompleteState (state))
            ++badStates;
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    });

    for (auto* thread : { &audio, &automation, &message, &editor, &saving })
        thread->join();

    processor.setPlayHead (nullptr);
    EXPECT_GT (blocks.load(), 100);
    EXPECT_EQ (nonFinite.load(), 0);
    EXPECT_EQ (unstorable.load(), 0);
    EXPECT_EQ (badStates.load(), 0);
    folder.getFile().deleteRecursively();
}
