#pragma once

namespace Tavori::Button
{
// The maker's logo mark as the about box shows it: brighter under the mouse, shrunk and
// darker while pressed.
class Logo : public juce::DrawableButton
{
public:
    Logo();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Logo)
};
} // namespace Tavori::Button
