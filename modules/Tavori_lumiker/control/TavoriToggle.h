#pragma once

namespace Tavori::Control
{
// A text switch with an underline that lights up while it is on. The owner sets the
// text, installs onClick and reads or sets the toggle state, all through `button`.
template <typename Processor>
class Toggle : public juce::Component
{
public:
    // The text sits in a band 8 pixels below the top; the underline is the band's last
    // 2 pixels, under the text only. The inherited button background draws nothing.
    class LookAndFeel : public Tavori::LookAndFeel
    {
    public:
        static constexpr int verticalInset = 8;
        static constexpr int underlineHeight = 2;
        static constexpr float underlineOverhang = 3.0f;

        juce::Font getTextButtonFont (juce::TextButton&, int) override
        {
            return juce::Font (Fonts::OpenSansSemiBold).withHeight (15.0f).withExtraKerningFactor (0.01f);
        }

        void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown) override
        {
            g.setColour (underlineColour (button.getToggleState()));
            g.fillRoundedRectangle (underlineBounds (button), 0.1f);

            auto area = button.getLocalBounds().reduced (0, verticalInset);
            area.removeFromBottom (underlineHeight);
            g.setFont (getTextButtonFont (button, button.getHeight()));
            g.setColour (textColour (isHighlighted, isDown));
            g.drawText (button.getButtonText(), area, juce::Justification::centred, true);
        }

        // As wide as the text and a little more, so neighbouring toggles keep a visible
        // gap between their lines whatever their buttons' widths.
        juce::Rectangle<float> underlineBounds (juce::TextButton& button)
        {
            const auto band = button.getLocalBounds().reduced (0, verticalInset).removeFromBottom (underlineHeight).toFloat();
            const auto textWidth = getTextButtonFont (button, button.getHeight()).getStringWidthFloat (button.getButtonText());
            const auto width = juce::jmin (band.getWidth() - 2.0f, std::ceil (textWidth) + 2.0f * underlineOverhang);
            return band.withSizeKeepingCentre (width, band.getHeight());
        }

        static juce::Colour underlineColour (bool isOn) { return isOn ? Colours::fuego : Colours::graniteGray.darker (1.0f); }

        static juce::Colour textColour (bool isHighlighted, bool isDown)
        {
            if (! isHighlighted)
                return Colours::graniteGray;
            return isDown ? Colours::graniteGray.darker (0.5f) : juce::Colours::white;
        }
    };

    // Announced to screen readers as an on/off toggle.
    class SwitchButton : public juce::TextButton
    {
    public:
        std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
        {
            return createToggleAccessibilityHandler (*this);
        }
    };

    explicit Toggle (Processor& owner) : processor (owner)
    {
        button = std::make_unique<SwitchButton>();
        button->setClickingTogglesState (true);
        button->setLookAndFeel (&lookAndFeel);
        addAndMakeVisible (*button);
    }

    ~Toggle() override { button->setLookAndFeel (nullptr); }

    void resized() override { button->setBounds (getLocalBounds()); }

    Processor& processor;
    LookAndFeel lookAndFeel;
    std::unique_ptr<SwitchButton> button;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Toggle)
};
} // namespace Tavori::Control
