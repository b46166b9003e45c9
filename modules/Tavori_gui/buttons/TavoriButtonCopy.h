#pragma once

namespace Tavori::Button
{
// An arrow that points right, and left while the button is toggled on. The toggle state
// only sets the direction: to screen readers it is a plain button; the owner's title names
// the direction.
class Copy : public juce::DrawableButton
{
public:
    Copy();

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Copy)
};
} // namespace Tavori::Button
