#include <functional>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/ProcessorTestSupport.h"
#include "tests/support/RealtimeGuard.h"

namespace
{
// Drives a prepared processor from its own thread, as a host's audio thread would, with
// parameter changes, bypass fades (ours and the host's), tempo changes and block lengths
// up to the announced one.
RealtimeGuard::Counts runAudioThread (LumikerWhirlaneAudioProcessor& processor, int channels, int blocks)
{
    RealtimeGuard::Counts counts;
    std::thread audio ([&] {
        FixedTempoPlayHead playHead (120.0);
        processor.setPlayHead (&playHead);
        auto buffer = noiseBuffer (channels, 512);
        juce::MidiBuffer midi;
        juce::Random random (7);
        auto& parameters = processor.getParameters();

        RealtimeGuard::resetCounts();
        for (int block = 0; block < blocks; ++block)
        {
            const int index = block % parameters.size();
            const float value = index == 0 ? (float) ((block / 14) % 3 != 0) : random.nextFloat();
            playHead.bpm = 60.0 + (block % 50);
            const int length = (block % 7 == 0) ? 0 : 1 + random.nextInt (512);
            juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), channels, length);
            const bool hostBypass = (block / 40) % 4 == 3;

            RealtimeGuard::Scope scope;
            // Host automation arrives on the audio thread before the block, as JUCE's VST3
            // client delivers it: the new value, then the listener call. (JUCE's own listener
            // list lock around that call is left out: it is JUCE's, not ours.)
            parameters[index]->setValue (value);
            processor.parameterValueChanged (index, value);
            if (hostBypass)
                processor.processBlockBypassed (view, midi);
            else
                processor.processBlock (view, midi);
        }
        counts = RealtimeGuard::counts();
        processor.setPlayHead (nullptr);
    });
    audio.join();
    return counts;
}
} // namespace

TEST (Realtime, ProcessBlockNeitherAllocatesNorLocks)
{
    using Set = juce::AudioChannelSet;
    struct Case
    {
        Set in, out;
    };
    for (const auto& c : { Case { Set::stereo(), Set::stereo() }, Case { Set::mono(), Set::stereo() }, Case { Set::mono(), Set::mono() } })
    {
        LumikerWhirlaneAudioProcessor processor;
        ASSERT_TRUE (setLayout (processor, c.in, c.out));
        processor.getParameters()[13]->setValueNotifyingHost (1.0f); // synced, so tempo changes recalculate
        processor.prepareToPlay (48000.0, 512);

        const auto counts = runAudioThread (processor, c.out.size(), 5000);
        EXPECT_EQ (counts.allocations, 0) << c.out.getDescription();
        EXPECT_EQ (counts.frees, 0) << c.out.getDescription();
        EXPECT_EQ (counts.locks, 0) << c.out.getDescription();
    }
}

TEST (Realtime, TheGuardSeesAllocationsFreesAndLocks)
{
    // Called through volatile pointers, so the compiler cannot drop a pair it sees unused.
    void* (*volatile cMalloc) (std::size_t) = std::malloc;
    void* (*volatile cCalloc) (std::size_t, std::size_t) = std::calloc;
    void* (*volatile cRealloc) (void*, std::size_t) = std::realloc;
    void (*volatile cFree) (void*) = std::free;

    struct Case
    {
        const char* what;
        std::function<void()> action;
        long allocations, frees, locks;
    };
    const Case cases[] = {
        { "new and delete",
          [] {
              auto* volatile p = new int (3);
              delete p;
          },
          1, 1, 0 },
        { "malloc and free", [&] { cFree (cMalloc (16)); }, 1, 1, 0 },
        { "calloc and free", [&] { cFree (cCalloc (4, 4)); }, 1, 1, 0 },
        { "realloc",
          [&] {
              void* p = cRealloc (nullptr, 8);
              cFree (cRealloc (p, 4096));
          },
          2, 1, 0 },
        { "a lock",
          [] {
              juce::CriticalSection lock;
              const juce::ScopedLock sl (lock);
          },
          0, 0, 1 },
    };
    for (const auto& c : cases)
    {
        RealtimeGuard::resetCounts();
        {
            RealtimeGuard::Scope scope;
            c.action();
        }
        const auto counts = RealtimeGuard::counts();
        EXPECT_EQ (counts.allocations, c.allocations) << c.what;
        EXPECT_EQ (counts.frees, c.frees) << c.what;
        EXPECT_EQ (counts.locks, c.locks) << c.what;
    }
}
