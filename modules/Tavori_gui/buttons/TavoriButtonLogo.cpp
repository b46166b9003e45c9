namespace Tavori::Button
{
namespace
{
juce::String points (const LogoMark::Quad& quad)
{
    juce::StringArray corners;
    for (const auto& corner : quad)
        corners.add (juce::String (corner.x, 2) + "," + juce::String (corner.y, 2));
    return corners.joinIntoString (" ");
}

juce::String colour (juce::Colour c)
{
    return "#" + c.toDisplayString (false);
}

// The six facets, each in its own colour after `shade`, in the strip's frame units.
template <typename Shade>
juce::String facets (Shade shade)
{
    juce::String shapes;
    for (int i = 0; i < (int) LogoMark::facetColours.size(); ++i)
        shapes << "<polygon points=\"" << points (LogoMark::facet (i)) << "\" fill=\""
               << colour (shade (LogoMark::facetColours[(size_t) i])) << "\"/>";
    return shapes;
}

// The strip's frame shrunk into the button's 30 x 30 about the same centre; at scale 1 the
// mark is 22 pixels wide, which leaves room for the pressed state's movement.
juce::String frameToButton (float scale)
{
    const float factor = scale * 0.15f;
    const float offset = 15.0f - factor * LogoMark::frameSize / 2.0f;
    return "transform=\"matrix(" + juce::String (factor, 5) + " 0 0 " + juce::String (factor, 5) + " " + juce::String (offset, 5) + " "
        + juce::String (offset, 5) + ")\"";
}
} // namespace

// The about box's mark in its finished colours; brighter under the mouse, smaller and
// darker while pressed.
Logo::Logo() : juce::DrawableButton ({}, ImageFitted)
{
    const auto frame = Svg::background (30, 30);
    const auto lit = [] (juce::Colour c) { return c; };
    const auto brighter = [] (juce::Colour c) { return c.brighter (0.3f); };
    const auto darker = [] (juce::Colour c) { return c.darker (0.3f); };

    const Svg::Images images {
        Svg::document (30, 30, frame + Svg::group (frameToButton (1.0f), facets (lit))),
        Svg::document (30, 30, frame + Svg::group (frameToButton (1.0f), facets (brighter))),
        Svg::document (30, 30, frame + Svg::group (frameToButton (0.88f), facets (darker))),
    };
    Svg::setImages (*this, images, images);
}
} // namespace Tavori::Button
