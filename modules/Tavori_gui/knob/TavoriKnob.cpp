/*
 * Draws the rotary knob and its value box. Knob installs its own LookAndFeel member, notices drags
 * through mouseDrag and stoppedDragging, and writes that into the look's isDragging flag so
 * drawRotarySlider keeps the disc bright for the whole drag. drawRing, createRingPath and
 * strokeRing build and stroke the ten-arc ring as separate steps, so a derived look can stroke
 * chosen arcs on their own.
 */
namespace Tavori
{
namespace
{
constexpr int numRingArcs = 10;
// Each arc spans twice this many radians around its middle; neighbouring middles are 30 degrees
// apart.
constexpr float ringArcHalfSpan = 0.19896755f;
} // namespace

// The value box, for sliders that show one: no mouse-wheel, short decimal input.
class Knob::LookAndFeel::SliderLabelComp : public juce::Label
{
public:
    SliderLabelComp() : juce::Label ({}, {}) {}

    // The empty override swallows the wheel, since Component's default passes it up to the slider,
    // where it would change the value.
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override { return createIgnoredAccessibilityHandler (*this); }

protected:
    void editorShown (juce::TextEditor* editor) override
    {
        juce::Label::editorShown (editor);
        editor->setJustification (getJustificationType());
        // Caps typed input at six characters through the decimal filter.
        editor->setInputRestrictions (6, KeyboardInputFilter::decimal);
    }
};

void Knob::LookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float rotaryStartAngle,
                                          float rotaryEndAngle, juce::Slider& slider)
{
    const juce::Point<float> centre ((float) x + 0.5f * (float) width, (float) y + 0.5f * (float) height);
    // Six pixels inside the smaller half side, never below zero: a 40 x 40 area gives radius 14
    // and a ring at 18, whose 2.5 pixel stroke ends at 19.25, inside the 20 pixel half.
    const auto radius = (float) juce::jmax (0, juce::jmin (width / 2, height / 2) - 6);

    // The ring reads the raw value, which the 0 to 1 range set in the constructor keeps within
    // strokeRing's 0 to 1 brightness.
    drawRing (g, centre, radius + 4.0f, (float) slider.getValue());

    g.setColour (isDragging || slider.isMouseOver (false) ? juce::Colours::white : Colours::graniteGray);
    g.fillEllipse (juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre));

    juce::Path pointer;
    // A bar from the centre up to the disc's edge, so at angle 0 it points to twelve o'clock
    // before it is rotated and moved onto the centre.
    pointer.addRectangle (-1.25f, -radius, 2.5f, radius);
    const auto angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);
    g.setColour (juce::Colours::black);
    g.fillPath (pointer, juce::AffineTransform::rotation (angle).translated (centre));
}

void Knob::LookAndFeel::drawRing (juce::Graphics& g, juce::Point<float> centre, float radius, float value)
{
    strokeRing (g, createRingPath (centre, radius, 0, numRingArcs - 1), value);
}

juce::Path Knob::LookAndFeel::createRingPath (juce::Point<float> centre, float radius, int firstArc, int lastArc)
{
    juce::Path ring;
    for (int arc = firstArc; arc <= lastArc; ++arc)
    {
        // Angles clockwise from twelve o'clock: -135, -105 ... 135 degrees.
        const auto middle = juce::degreesToRadians (-135.0f + 30.0f * (float) arc);
        // The true flag starts each arc as its own sub-path, so no line joins neighbouring arcs.
        ring.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, middle - ringArcHalfSpan, middle + ringArcHalfSpan, true);
    }
    return ring;
}

void Knob::LookAndFeel::strokeRing (juce::Graphics& g, const juce::Path& ring, float brightness)
{
    // From one third opacity at 0 to fully opaque at 1.
    g.setColour (Colours::graniteGray.withAlpha (0.333f + 0.667f * brightness));
    g.strokePath (ring, juce::PathStrokeType (2.5f));
}

juce::Label* Knob::LookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    auto* label = new SliderLabelComp();
    label->setJustificationType (juce::Justification::centred);
    label->setKeyboardType (juce::TextInputTarget::decimalKeyboard);

    const auto text = slider.findColour (juce::Slider::textBoxTextColourId);
    const auto background = slider.findColour (juce::Slider::textBoxBackgroundColourId);
    const auto outline = slider.findColour (juce::Slider::textBoxOutlineColourId);
    label->setColour (juce::Label::textColourId, text);
    label->setColour (juce::Label::backgroundColourId, background);
    label->setColour (juce::Label::outlineColourId, outline);
    // The editor shown while typing gets the same colours, so editing looks like the box at rest.
    label->setColour (juce::TextEditor::textColourId, text);
    label->setColour (juce::TextEditor::backgroundColourId, background);
    label->setColour (juce::TextEditor::outlineColourId, outline);
    label->setColour (juce::TextEditor::highlightColourId, slider.findColour (juce::Slider::textBoxHighlightColourId));
    return label;
}

Knob::Knob()
{
    setSliderStyle (RotaryVerticalDrag);
    setTextBoxStyle (NoTextBox, true, 0, 0);
    setRange (0.0, 1.0, 0.001);
    setLookAndFeel (&lookAndFeel);
    setWantsKeyboardFocus (true);
}

Knob::~Knob()
{
    // Detaches the member look before it is destroyed after this body, since JUCE objects to a
    // look-and-feel deleted while still in use.
    setLookAndFeel (nullptr);
}

void Knob::mouseDrag (const juce::MouseEvent& e)
{
    juce::Slider::mouseDrag (e);
    // setDragging repaints only on a change, so repeated drag events cost no extra repaint.
    setDragging (true);
}

// An override rather than onDragEnd: that callback is left to whoever binds the knob, and a
// knob destroyed mid-drag is not called back once its own members are gone.
void Knob::stoppedDragging()
{
    setDragging (false);
}

bool Knob::keyPressed (const juce::KeyPress& key)
{
    // moveSliderByKey gets the key first; Slider's own handling runs only when it returns false.
    return moveSliderByKey (*this, key, {}) || juce::Slider::keyPressed (key);
}

std::unique_ptr<juce::AccessibilityHandler> Knob::createAccessibilityHandler()
{
    return createSliderAccessibilityHandler (*this, {});
}

void Knob::setDragging (bool dragging)
{
    if (lookAndFeel.isDragging == dragging)
        return;

    lookAndFeel.isDragging = dragging;
    repaint();
}
} // namespace Tavori
