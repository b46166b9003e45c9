#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>

#include "tests/fuzz/StateFuzzTarget.h"

namespace
{
// Ends the whole test program when one input takes longer than a reader ever should: a
// reader that loops forever cannot be stopped from inside, and ctest would otherwise wait.
class Watchdog
{
public:
    explicit Watchdog (std::chrono::seconds limit) : limit (limit), thread ([this] { watch(); }) {}

    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            finished = true;
        }
        changed.notify_one();
        thread.join();
    }

    void start (const juce::String& name)
    {
        const std::lock_guard<std::mutex> lock (mutex);
        current = name;
        ++generation;
        changed.notify_one();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock (mutex);
        while (! finished)
        {
            const auto watched = generation;
            if (! changed.wait_for (lock, limit, [&] { return finished || generation != watched; }) && ! current.isEmpty())
            {
                std::cerr << "FuzzCorpus: still reading " << current << " after " << limit.count() << " s" << std::endl;
                std::_Exit (EXIT_FAILURE);
            }
        }
    }

    const std::chrono::seconds limit;
    std::mutex mutex;
    std::condition_variable changed;
    juce::String current;
    int generation = 0;
    bool finished = false;
    std::thread thread;
};
} // namespace

// Replays the committed nasty cases of the state fuzzer in the normal suite; each must be
// read in far less than the time bound.
TEST (FuzzCorpus, EveryCaseReadsSafelyAndPromptly)
{
    const juce::File corpus (WHIRLANE_FUZZ_CORPUS);
    const auto files = corpus.findChildFiles (juce::File::findFiles, false);
    ASSERT_FALSE (files.isEmpty());

    Watchdog watchdog (std::chrono::seconds (2));
    for (const auto& file : files)
    {
        juce::MemoryBlock data;
        ASSERT_TRUE (file.loadFileAsData (data));
        watchdog.start (file.getFileName());
        EXPECT_TRUE (runStateFuzzInput (static_cast<const std::uint8_t*> (data.getData()), data.getSize())) << file.getFileName();
    }
}
