// The settings strip over the artwork of a double-size editor and the A/B page on the bar's
// black (to WHIRLANE_PANEL_PREVIEW, or panel-preview.png).
#include <gtest/gtest.h>

#include "plugin/PluginEditor.h"
#include "tests/previews/PreviewFile.h"
#include "tools/common/PngFile.h"

namespace
{
// The image has the editor's full width but only `height` rows, so painting the whole editor into
// it keeps just the top strip.
juce::Image editorTop (LumikerWhirlaneAudioProcessorEditor& editor, int height)
{
    juce::Image image (juce::Image::ARGB, editor.getWidth(), height, true);
    juce::Graphics g (image);
    editor.paintEntireComponent (g, true);
    return image;
}

juce::Image pageOnTheBar (LumikerWhirlaneAudioProcessor& processor, float scale)
{
    // A page on its own at its 127 × 30 size, with the copy button shown on.
    Tavori::Page<LumikerWhirlaneAudioProcessor> page (processor);
    page.setSize (127, 30);
    page.copyButton->setToggleState (true, juce::dontSendNotification);

    // The image is the page's size times scale (127 × 30 at 3.0 gives 381 × 90). It is filled with
    // the panel colour before the transform is added, so the page is drawn enlarged over that
    // colour.
    juce::Image image (juce::Image::ARGB, juce::roundToInt (127 * scale), juce::roundToInt (30 * scale), true);
    juce::Graphics g (image);
    g.fillAll (Tavori::Colours::panel);
    g.addTransform (juce::AffineTransform::scale (scale));
    page.paintEntireComponent (g, true);
    return image;
}
} // namespace

TEST (PanelPreview, WritesTheSheet)
{
    LumikerWhirlaneAudioProcessor processor;
    // The processor is given its state before the editor is created.
    processor.viewState = true;
    processor.syncOn->setValueNotifyingHost (1.0f);
    processor.stereoOn->setValueNotifyingHost (1.0f);
    processor.width->setValueNotifyingHost (0.7f);
    processor.activeProgram().activeChannel = 1;

    LumikerWhirlaneAudioProcessorEditor editor (processor);
    // 1060 is twice the 530-pixel base width.
    editor.setSize (1060, 1300);
    const auto top = editorTop (editor, 200);
    const auto page = pageOnTheBar (processor, 3.0f);

    // The top strip, then a 10-pixel gap, the page and 10 pixels below it: 200 + 90 + 20 = 310
    // rows.
    juce::Image sheet (juce::Image::ARGB, top.getWidth(), top.getHeight() + page.getHeight() + 20, true);
    {
        // The Graphics lives only in this block, so it is destroyed before the sheet is written.
        juce::Graphics g (sheet);
        g.fillAll (juce::Colour (0xff202020));
        g.drawImageAt (top, 0, 0);
        g.drawImageAt (page, 10, top.getHeight() + 10);
    }

    EXPECT_TRUE (writePng (sheet, previewFile ("WHIRLANE_PANEL_PREVIEW", "panel-preview.png")));
}
