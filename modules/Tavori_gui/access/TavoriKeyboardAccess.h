#pragma once

namespace Tavori
{
// How far a focused slider moves per key, as a part of its range: arrows move one step,
// Page Up and Page Down one page; Home and End go to the ends.
struct KeySteps
{
    double arrow = 0.01;
    double page = 0.1;
};

// Moves the slider for an unmodified arrow, Page, Home or End key and tells its listeners at
// once (outside any drag, so the write is a gesture of its own). False for any other key.
bool moveSliderByKey (juce::Slider&, const juce::KeyPress&, KeySteps);

// A slider for screen readers: its value text is the text its bubble shows, and one
// increment is the arrow key's step rather than the slider's much finer interval.
std::unique_ptr<juce::AccessibilityHandler> createSliderAccessibilityHandler (juce::Slider&, KeySteps);

// A button that flips an on/off setting, announced as a checkable toggle.
std::unique_ptr<juce::AccessibilityHandler> createToggleAccessibilityHandler (juce::Button&);

// One of a group of buttons of which exactly one is on: pressing it turns it on, and a screen
// reader gets no toggle action, which could turn the only lit one off.
std::unique_ptr<juce::AccessibilityHandler> createRadioAccessibilityHandler (juce::Button&);

// A button that only acts, whatever its toggle state means to its drawing.
std::unique_ptr<juce::AccessibilityHandler> createActionAccessibilityHandler (juce::Button&);

// A drop-down list titled by its component title (what it chooses), with the chosen item's
// text as its value.
std::unique_ptr<juce::AccessibilityHandler> createComboBoxAccessibilityHandler (juce::ComboBox&);

// Tab and screen readers visit these components in the given order, whatever their positions.
void setFocusOrder (std::initializer_list<juce::Component*> components);
} // namespace Tavori
