// The open about box at scales 1.0 and 1.5, to <prefix>-1.0.png and <prefix>-1.5.png
// (prefix WHIRLANE_ABOUT_PREVIEW, or about-preview).
#include <gtest/gtest.h>

#include "tests/previews/PreviewFile.h"
#include "tests/support/AboutBoxFixture.h"
#include "tools/common/PngFile.h"

using AboutBoxPreview = AboutBoxFixture;

// Each scale opens its own box, takes a picture of it, then closes it again.
TEST_F (AboutBoxPreview, WritesTheBoxAtBothScales)
{
    const auto prefix = previewFile ("WHIRLANE_ABOUT_PREVIEW", "about-preview").getFullPathName();
    for (const float scale : { 1.0f, 1.5f })
    {
        // open sizes the editor to 530 × 650 times the scale before it opens the box.
        open (scale);
        // Calling the timer callbacks directly, 20 times for the logo and 10 for the credits,
        // gives the picture without waiting on real timers.
        for (int tick = 0; tick < 20; ++tick)
            content->getLogo().timerCallback();
        for (int tick = 0; tick < 10; ++tick)
            content->getCredits().timerCallback();
        // juce::String (scale, 1) gives "1.0" or "1.5", so the two files are prefix-1.0.png and
        // prefix-1.5.png.
        EXPECT_TRUE (writePng (snapshot (*window), juce::File (prefix + "-" + juce::String (scale, 1) + ".png")));
        window->exitModalState (0);
        pumpMessages();
    }
}
