namespace Tavori::Button
{
Copy::Copy() : juce::DrawableButton ({}, ImageFitted)
{
    // The arrow shows the copy direction between the A and B channels.
    Svg::setImages (*this, Svg::rightArrow(), Svg::leftArrow());
}

std::unique_ptr<juce::AccessibilityHandler> Copy::createAccessibilityHandler()
{
    return createActionAccessibilityHandler (*this);
}
} // namespace Tavori::Button
