#include <gtest/gtest.h>

#include "tests/support/GuiTestSupport.h"
#include "tests/support/HostedWhirlane.h"
#include "tests/support/ThreadActivity.h"

// The plug-in hosted with no window, prepared, its transport stopped: its own message thread
// runs (no host event loop drives it), and every thread of the process sleeps (JUCE's VST3
// hosting runs none that polls). A thread that polled would switch hundreds of times in two
// seconds even on a loaded machine.
TEST (IdleHostedPlugin, SleepsWhileTheHostDoesNothing)
{
    HostedWhirlane host;
    ASSERT_TRUE (host.isLoaded()) << host.getLoadError().toStdString();
    host.prepare();
    juce::AudioBuffer<float> silence (2, HostedWhirlane::blockSize);
    silence.clear();
    host.process (silence);
    pumpMessages (300);

    EXPECT_LT (otherThreadsSwitchesDuring (std::chrono::seconds (2)), 40);
}
