#include "plugin/FocusRing.h"

#include "plugin/EditorLayout.h"
#include "widgets/Tavori4StateButton3PDTShadow.h"

namespace
{
// The switch's frame holds a wide shadow; the ring goes round the switch alone.
juce::Rectangle<int> outlineOf (juce::Component& control)
{
    if (auto* onSwitch = dynamic_cast<Tavori4StateButton3PDTShadow*> (&control))
        return onSwitch->hitArea();
    return control.getLocalBounds();
}
} // namespace

FocusRing::FocusRing (juce::Component& editorToMark) : editor (editorToMark)
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
    editor.addMouseListener (this, true);
}

FocusRing::~FocusRing()
{
    editor.removeMouseListener (this);
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void FocusRing::keyboardUsed()
{
    show (true);
}

juce::Component* FocusRing::markedComponent() const
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (! shown || focused == nullptr || ! editor.isParentOf (focused) || ! focused->isShowing())
        return nullptr;
    return focused;
}

void FocusRing::paint (juce::Graphics& g, Tavori::LookAndFeel& lookAndFeel) const
{
    auto* marked = markedComponent();
    if (marked == nullptr)
        return;

    // Two base-size pixels at every scale, and never thinner than two screen pixels.
    const auto scale = (float) editor.getWidth() / (float) EditorSize::baseWidth;
    const auto thickness = juce::jmax (2.0f, 2.0f * scale);
    // Kept inside the window, so controls at its edges keep their whole ring.
    const auto area = editor.getLocalArea (marked, outlineOf (*marked))
                          .toFloat()
                          .getIntersection (editor.getLocalBounds().toFloat().reduced (1.5f * thickness));
    lookAndFeel.drawFocusRing (g, area, thickness);
}

void FocusRing::globalFocusChanged (juce::Component*)
{
    editor.repaint();
}

void FocusRing::mouseDown (const juce::MouseEvent&)
{
    show (false);
}

void FocusRing::show (bool shouldShow)
{
    if (shown == shouldShow)
        return;
    shown = shouldShow;
    editor.repaint();
}
