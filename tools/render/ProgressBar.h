#pragma once

#include <juce_core/juce_core.h>

// A one-line bar on stderr, redrawn in place, ended with a newline when it goes. When
// stderr is not a terminal it draws nothing.
class ProgressBar
{
public:
    ProgressBar();
    ~ProgressBar();

    void show (double fraction);

private:
    bool visible;
    int shownPercent = -1;

    JUCE_DECLARE_NON_COPYABLE (ProgressBar)
};
