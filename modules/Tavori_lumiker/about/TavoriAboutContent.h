/*
 * Lays out and paints the about box's content from one table of base sizes. The constructor stores
 * the table in sizes, creates the logo strip and the scrolling team list as children and sets the
 * overall size from uiScale. resized rescales the table into scaledSizes, splits the area into a
 * top half (logo on the left, name and version on the right) and a bottom half of team list,
 * credits and notices, and stores the rectangles in layout. paint then draws the frame and text
 * into those rectangles, so it relies on resized having run.
 */
#pragma once

namespace Tavori::Lumiker::About
{
// What the about box shows: a frame, the animated logo, the product name, the version, the
// scrolling team list, the format credits and the legal notices. Sized by the processor's
// UI scale at construction (460 x 350 at scale 1). Editor needs a public `processor` with
// a float `uiScale`.
template <typename Editor>
class Content : public juce::Component
{
public:
    // The areas resized() computes, in content pixels.
    struct Layout
    {
        juce::Rectangle<int> logo, name, versionForm, developer, credits, creditRows, noticeRows;
    };

    // The sizes table is read by index through S: 1 frame line width, 3 frame inset, 4 margin, 5
    // logo padding, 6 name height, 7 body font, 8 row height, 9 spacer, 10 version box height, 11
    // box corner radius.
    Content (Editor& editorToRead, bool drawFftCredit)
        : editor (editorToRead),
          sizes ({ Tavori::pi<float>, 4.0f, 2.0f, 10.0f, 24.0f, 10.0f, Tavori::Size::pluginName, Tavori::Size::aboutBoxFont,
                   Tavori::Size::aboutBoxSmallFont, (float) Tavori::Size::spacer, Tavori::Size::aboutBoxFormInfo, 1.5f }),
          showFftCredit (drawFftCredit)
    {
        logo = std::make_unique<LogoStrip>();
        addAndMakeVisible (*logo);
        credits = std::make_unique<Tavori::Animation::ScrollingString> (Tavori::crew);
        credits->setFont (juce::Font (Tavori::Fonts::OpenSansRegular));
        addAndMakeVisible (*credits);
        // Starts as a copy so S is usable before the first resize; setSize below then triggers
        // resized, which rescales it.
        scaledSizes = sizes;

        const float s = scale();
        // At scale 1.5 the box is 690 x 525.
        setSize ((int) (460.0f * s), (int) (350.0f * s));
    }

    const Layout& getLayout() const noexcept { return layout; }
    LogoStrip& getLogo() noexcept { return *logo; }
    Tavori::Animation::ScrollingString& getCredits() noexcept { return *credits; }

    void resized() override
    {
        const float s = scale();
        // Rescaled on every resize from the current uiScale; each pass starts from the unscaled
        // table, so scales never compound.
        for (int i = 0; i < sizes.size(); ++i)
            scaledSizes.set (i, sizes[i] * s);

        const int margin = (int) S (4);
        auto inner = getLocalBounds().reduced (margin);
        // At scale 1 the inner area is 412 x 302: the left column is 182 wide and the top half 151
        // tall, so the logo square is 151 - 20 = 131 and sits at (49, 34).
        const int leftWidth = juce::jmin (inner.getWidth(), (int) (inner.getWidth() * 0.444));
        const int topHeight = inner.getHeight() / 2;
        auto top = inner.removeFromTop (topHeight);
        auto left = top.removeFromLeft (leftWidth);

        const int side = juce::jmax (topHeight - 2 * (int) S (5), 0);
        layout.logo = { left.getX() + (leftWidth - side) / 2, left.getY() + (topHeight - side) / 2, side, side };
        layOutRightColumn (top);
        layOutBottomHalf (inner);

        logo->setBounds (layout.logo);
        credits->setBounds (layout.credits);
        credits->setScale (s);
    }

    void paint (juce::Graphics& g) override
    {
        paintFrame (g);
        paintName (g);
        paintVersion (g);
        paintFormatCredits (g);
        paintNotices (g);
        paintDeveloperLabel (g);
    }

    // Clicks on the logo and the team list go to them; any other click closes the box.
    void mouseDown (const juce::MouseEvent&) override
    {
        // Does nothing when the content is not inside a DialogWindow.
        if (auto* window = findParentComponentOfClass<juce::DialogWindow>())
            window->exitModalState (0);
    }

private:
    float scale() const { return editor.processor.uiScale; }
    float S (int index) const { return scaledSizes[index]; }

    juce::Font font (const Tavori::Fonts::EmbeddedTypeface& face, float height) const { return juce::Font (face).withHeight (height); }

    void layOutRightColumn (juce::Rectangle<int> column)
    {
        // At scale 1 the name row is 24 high, a 16 pixel gap follows, and the version block takes
        // 16 + 5 + 20 = 41, matching the label, gap and box that paintVersion draws.
        layout.name = column.removeFromTop (juce::jmin (column.getHeight(), (int) S (6)));
        column.removeFromTop ((int) S (7));
        layout.versionForm = column.removeFromTop ((int) (S (7) + S (9) + S (10)));
    }

    void layOutBottomHalf (juce::Rectangle<int> bottom)
    {
        // Rows are cut from the bottom up: at scale 1, in a 151 pixel half, 24 for two notices, a
        // 5 pixel gap and 48 for four credit rows, then 16 for the developer line at the top and
        // 10 above and below the team list, leaving it 38.
        layout.noticeRows = bottom.removeFromBottom ((int) (S (8) * 2));
        bottom.removeFromBottom ((int) S (9));
        layout.creditRows = bottom.removeFromBottom ((int) (S (8) * 4));
        layout.developer = bottom.removeFromTop ((int) S (7));
        const int shrink = (int) (S (9) * 2);
        bottom.removeFromTop (shrink);
        bottom.removeFromBottom (shrink);
        layout.credits = bottom;
    }

    void paintFrame (juce::Graphics& g)
    {
        g.setColour (Tavori::Colours::fuego);
        g.drawRect (getLocalBounds().toFloat().reduced (S (3)), S (1));
    }

    void paintName (juce::Graphics& g)
    {
        g.setFont (font (Tavori::Fonts::OpenSansBold, S (6)));
        g.setColour (Tavori::Colours::fuego);
        // Fitted on one line with no horizontal squeeze allowed, so a long name is shortened
        // rather than narrowed.
        g.drawFittedText (juce::String (Tavori::pluginName).toUpperCase(), layout.name, juce::Justification::centred, 1, 1.0f);
    }

    void paintVersion (juce::Graphics& g)
    {
        auto area = layout.versionForm;
        g.setFont (font (Tavori::Fonts::OpenSansRegular, S (7)));
        g.setColour (Tavori::Colours::graniteGray);
        g.drawText (Tavori::Text::version, area.removeFromTop (juce::jmin (area.getHeight(), (int) S (7))),
                    juce::Justification::centredLeft, true);
        area.removeFromTop (juce::jmin (area.getHeight(), (int) S (9)));

        const auto valueBox = area.removeFromTop (juce::jmin (area.getHeight(), (int) S (10)));
        g.setColour (Tavori::Colours::graniteGray.withAlpha (0.15f));
        // The value box is grey at 15% with corners of S (11), 1.5 pixels at scale 1.
        g.fillRoundedRectangle (valueBox.toFloat(), S (11));
        g.setFont (font (Tavori::Fonts::OpenSansSemiBold, S (7)));
        g.setColour (juce::Colours::white);
        g.drawText (Tavori::versionString, valueBox, juce::Justification::centred, true);
    }

    // The same three lines whatever format is running.
    void paintFormatCredits (juce::Graphics& g)
    {
        juce::StringArray lines { Tavori::Text::wrapperCompany[1], Tavori::Text::wrapperCompany[3], Tavori::Text::wrapperCompany[6] };
        // With the extra credit off, the last of the four credit rows stays empty.
        if (showFftCredit)
            lines.add (Tavori::Text::fft);
        g.setColour (Tavori::Colours::graniteGray.brighter (0.2f));
        paintRows (g, lines, layout.creditRows);
    }

    void paintNotices (juce::Graphics& g)
    {
        g.setColour (Tavori::Colours::graniteGray.darker (0.4f));
        paintRows (g, { Tavori::Text::copyrightNotice, Tavori::Text::trademarkNotice }, layout.noticeRows);
    }

    void paintRows (juce::Graphics& g, const juce::StringArray& lines, juce::Rectangle<int> area)
    {
        g.setFont (font (Tavori::Fonts::OpenSansRegular, S (8)));
        for (const auto& line : lines)
            g.drawText (line, area.removeFromTop ((int) S (8)), juce::Justification::centred, true);
    }

    void paintDeveloperLabel (juce::Graphics& g)
    {
        g.setFont (font (Tavori::Fonts::OpenSansRegular, S (7)));
        g.setColour (Tavori::Colours::graniteGray);
        g.drawText (Tavori::dev, layout.developer, juce::Justification::centred, true);
    }

    Editor& editor;
    Layout layout;
    std::unique_ptr<LogoStrip> logo;
    std::unique_ptr<Tavori::Animation::ScrollingString> credits;
    juce::Array<float> sizes;
    juce::Array<float> scaledSizes;
    bool showFftCredit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Content)
};
} // namespace Tavori::Lumiker::About
