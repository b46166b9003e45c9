#pragma once

#include <juce_core/juce_core.h>

// A temporary file that an interrupted run must not leave behind: while one of these lives,
// Ctrl-C, SIGTERM and SIGHUP remove its file, then end the tool as the signal would have.
class InterruptCleanup
{
public:
    explicit InterruptCleanup (const juce::File& file);
    ~InterruptCleanup();

    // Once, at start-up. Also makes a write past the file-size limit (ulimit -f) fail as an
    // error, instead of ending the tool, so the temporary file goes on that path as well.
    static void install();

private:
    int slot = -1;

    JUCE_DECLARE_NON_COPYABLE (InterruptCleanup)
};
