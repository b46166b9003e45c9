/*
 * Builds the SVG text for the icon buttons and turns it into drawables. Each shape is wrapped in a
 * group carrying one state's fill, inside an svg document, once per button state, and setImages
 * parses the six resulting strings and hands them to a DrawableButton for its off and on states.
 */
namespace Tavori::Button::Svg
{
namespace
{
// The colour as an SVG fill attribute; toDisplayString (false) gives the hex digits without the
// alpha byte.
juce::String fillOf (juce::Colour colour)
{
    return "fill=\"#" + colour.toDisplayString (false) + "\"";
}
} // namespace

juce::String normalFill()
{
    return fillOf (Colours::graniteGray);
}

juce::String overFill()
{
    return fillOf (juce::Colours::white);
}

juce::String downFill()
{
    return fillOf (Colours::graniteGray) + " fill-opacity=\"0.4\"";
}

// The viewBox matches width and height, so one shape unit is one pixel at the image's natural
// size.
juce::String document (int width, int height, const juce::String& elements)
{
    const auto w = juce::String (width);
    const auto h = juce::String (height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">"
        + elements + "</svg>";
}

juce::String group (const juce::String& attributes, const juce::String& elements)
{
    return "<g " + attributes + ">" + elements + "</g>";
}

juce::String background (int width, int height)
{
    return "<rect width=\"" + juce::String (width) + "\" height=\"" + juce::String (height) + "\" fill=\"none\"/>";
}

// The same shapes in the three state tints, in the order normal, hover, pressed.
Images tinted (int width, int height, const juce::String& shapes)
{
    return { document (width, height, group (normalFill(), shapes)), document (width, height, group (overFill(), shapes)),
             document (width, height, group (downFill(), shapes)) };
}

Images leftArrow()
{
    return tinted (12, 14, R"(<polygon points="0.971,7 11.029,14 11.029,0"/>)");
}

Images rightArrow()
{
    auto images = tinted (12, 14, R"(<polygon points="11.029,7 0.971,14 0.971,0"/>)");
    // Pressed, the arrow sits flush with the left edge of a narrower image.
    images.down = document (11, 14, group (downFill(), R"(<polygon points="10.058,7 0,14 0,0"/>)"));
    return images;
}

// Returns nullptr when the text is not well-formed XML.
std::unique_ptr<juce::Drawable> createDrawable (const juce::String& svgText)
{
    if (const auto xml = juce::parseXML (svgText))
        return juce::Drawable::createFromSVG (*xml);

    return nullptr;
}

void setImages (juce::DrawableButton& button, const Images& off, const Images& on)
{
    const auto normal = createDrawable (off.normal);
    const auto over = createDrawable (off.over);
    const auto down = createDrawable (off.down);
    const auto normalOn = createDrawable (on.normal);
    const auto overOn = createDrawable (on.over);
    const auto downOn = createDrawable (on.down);

    // Disabled images are left null; DrawableButton keeps its own copies, so the local drawables
    // can go when this returns.
    button.setImages (normal.get(), over.get(), down.get(), nullptr, normalOn.get(), overOn.get(), downOn.get(), nullptr);
}
} // namespace Tavori::Button::Svg
