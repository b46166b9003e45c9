// The editor with a control focused from the keyboard: the crossover fader at base size and
// at Small, the switch, and the strip's REVERSE toggle (to WHIRLANE_FOCUS_PREVIEW, or
// focus-preview.png).
#include <gtest/gtest.h>

#include "plugin/EditorLayout.h"
#include "tests/previews/PreviewFile.h"
#include "tests/support/EditorFixture.h"
#include "tools/common/PngFile.h"

using FocusPreview = DesktopEditorFixture;

TEST_F (FocusPreview, WritesTheFocusedControls)
{
    const auto shot = [this] (int width, juce::Component& control) {
        editor->setSize (width, juce::roundToInt (width / EditorSize::aspectRatio));
        control.grabKeyboardFocus();
        press (juce::KeyPress::escapeKey);
        return snapshot (*editor);
    };
    editor->toggleSettingsStrip();
    const juce::Image shots[] = { shot (530, *editor->crossoverFreqKnob_), shot (375, *editor->crossoverFreqKnob_),
                                  shot (530, *editor->onSwitch_), shot (530, *editor->settingsPanel->reverseToggle->button) };

    const int cell = 540;
    juce::Image sheet (juce::Image::ARGB, 2 * cell + 10, 2 * 660 + 10, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff202020));
    for (int i = 0; i < 4; ++i)
        g.drawImageAt (shots[i], 10 + (i % 2) * cell, 10 + (i / 2) * 660);

    EXPECT_TRUE (writePng (sheet, previewFile ("WHIRLANE_FOCUS_PREVIEW", "focus-preview.png")));
}
