// The plug-in's message thread needs JUCE's X11 declarations.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

#include "tests/support/ThreadActivity.h"

#include WHIRLANE_PATCHED_MESSAGE_THREAD

// The thread a plug-in runs its messages on while no host event loop drives it (no window
// open), run here by this program's JUCE as a plug-in's JUCE runs it. With no work it must
// sleep; work posted to it must wake it at once; and it must stop when told to, or a host
// would hang opening a window or unloading the plug-in.

namespace
{
double millisecondsSince (double start)
{
    return juce::Time::getMillisecondCounterHiRes() - start;
}

// Runs the function on the message thread; false when it did not run within 5 s.
bool callOnMessageThread (std::function<void()> function)
{
    juce::WaitableEvent done;
    juce::MessageManager::callAsync ([&] {
        function();
        done.signal();
    });
    return done.wait (5000);
}

struct CountingTimer : juce::Timer
{
    void timerCallback() override { ++ticks; }
    std::atomic<int> ticks { 0 };
};
} // namespace

// One test, as plug-ins use the thread: ending it posts JUCE's quit message, after which
// this program's JUCE takes no more messages.
TEST (PluginMessageThread, SleepsUntilThereIsWorkAndStopsWhenTold)
{
    auto messageThread = std::make_unique<juce::SharedResourcePointer<juce::MessageThread>>();

    std::string thread;
    ASSERT_TRUE (callOnMessageThread ([&] { thread = std::to_string (gettid()); }));
    juce::Thread::sleep (100);
    const auto switches = contextSwitches (thread);
    juce::Thread::sleep (1000);
    EXPECT_LT (contextSwitches (thread) - switches, 20) << "woke with no work";

    for (int round = 0; round < 5; ++round)
    {
        juce::Thread::sleep (50);
        const auto start = juce::Time::getMillisecondCounterHiRes();
        ASSERT_TRUE (callOnMessageThread ([] {}));
        EXPECT_LT (millisecondsSince (start), 200.0) << "a posted message waited";
    }

    // JUCE's timer thread posts each tick: 100 Hz for half a second.
    CountingTimer timer;
    ASSERT_TRUE (callOnMessageThread ([&] { timer.startTimer (10); }));
    juce::Thread::sleep (500);
    ASSERT_TRUE (callOnMessageThread ([&] { timer.stopTimer(); }));
    EXPECT_GE (timer.ticks, 25);

    // A host that drives the event loop itself (a window opens) stops the thread; it runs
    // again when the host lets go.
    auto start = juce::Time::getMillisecondCounterHiRes();
    {
        juce::HostDrivenEventLoop hostLoop;
        EXPECT_LT (millisecondsSince (start), 1000.0);
        EXPECT_FALSE ((*messageThread)->isRunning());
    }
    EXPECT_TRUE (callOnMessageThread ([] {}));

    start = juce::Time::getMillisecondCounterHiRes();
    messageThread.reset();
    EXPECT_LT (millisecondsSince (start), 1000.0) << "the thread was not woken to stop";
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
}
