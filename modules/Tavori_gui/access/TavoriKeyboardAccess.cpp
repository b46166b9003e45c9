/*
 * Gives sliders, buttons and combo boxes keyboard and screen-reader access. For sliders, key
 * presses and the accessibility value interface share the same KeySteps, so one arrow press and
 * one screen-reader increment move the same amount. The handlers hold their component by reference
 * and read its state on every query rather than caching it, so a handler must not outlive its
 * component. setFocusOrder numbers components for tab traversal independently of their layout.
 */
#include <optional>

namespace Tavori
{
namespace
{
// Steps are fractions of the whole range, not of the slider's interval: with a range of 0 to 200
// and default steps, an arrow moves 2 and Page Up or Page Down moves 20. The target is not limited
// here, so a step near either end can fall outside the range.
std::optional<double> keyTarget (const juce::Slider& slider, const juce::KeyPress& key, KeySteps steps)
{
    // With any modifier held the key is left unhandled, so moveSliderByKey returns false.
    if (key.getModifiers().isAnyModifierKeyDown())
        return {};

    const auto length = slider.getMaximum() - slider.getMinimum();
    const auto value = slider.getValue();
    const auto code = key.getKeyCode();
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey)
        return value + steps.arrow * length;
    if (code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey)
        return value - steps.arrow * length;
    if (code == juce::KeyPress::pageUpKey)
        return value + steps.page * length;
    if (code == juce::KeyPress::pageDownKey)
        return value - steps.page * length;
    if (code == juce::KeyPress::homeKey)
        return slider.getMinimum();
    if (code == juce::KeyPress::endKey)
        return slider.getMaximum();
    return {};
}

class SliderValue : public juce::AccessibilityValueInterface
{
public:
    SliderValue (juce::Slider& s, KeySteps keySteps) : slider (s), steps (keySteps) {}

    bool isReadOnly() const override { return false; }
    double getCurrentValue() const override { return slider.getValue(); }

    // One drag for the host, as a mouse gesture would be.
    void setValue (double newValue) override
    {
        const juce::Slider::ScopedDragNotification drag (slider);
        slider.setValue (newValue, juce::sendNotificationSync);
    }

    juce::String getCurrentValueAsString() const override { return slider.getTextFromValue (slider.getValue()); }
    // Parsed text goes through setValue, so a typed entry is also wrapped in its own drag
    // notification.
    void setValueAsString (const juce::String& text) override { setValue (slider.getValueFromText (text)); }

    AccessibleValueRange getRange() const override
    {
        // The reported step is one arrow press: with default steps and a 0 to 200 range, it is 2.
        return { { slider.getMinimum(), slider.getMaximum() }, steps.arrow * (slider.getMaximum() - slider.getMinimum()) };
    }

private:
    juce::Slider& slider;
    KeySteps steps;
};

class ReadOnlyText : public juce::AccessibilityTextValueInterface
{
public:
    explicit ReadOnlyText (std::function<juce::String()> textToRead) : text (std::move (textToRead)) {}

    bool isReadOnly() const override { return true; }
    juce::String getCurrentValueAsString() const override { return text(); }
    void setValueAsString (const juce::String&) override {}

private:
    std::function<juce::String()> text;
};

// Both actions click, so a screen reader's write takes the same path as the mouse's.
juce::AccessibilityActions clickActions (juce::Button& button, juce::AccessibilityRole role)
{
    // The lambdas capture the button by reference, so these actions are valid only while the
    // button exists.
    auto actions = juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press, [&button] { button.triggerClick(); });
    if (role == juce::AccessibilityRole::toggleButton)
        actions.addAction (juce::AccessibilityActionType::toggle, [&button] { button.triggerClick(); });
    return actions;
}

// A button of the given role; toggle and radio buttons announce their state.
class ButtonHandler : public juce::AccessibilityHandler
{
public:
    ButtonHandler (juce::Button& b, juce::AccessibilityRole role)
        : juce::AccessibilityHandler (b, role, clickActions (b, role), interfaces (b, role)), button (b),
          checkable (role != juce::AccessibilityRole::button)
    {
    }

    juce::AccessibleState getCurrentState() const override
    {
        auto state = juce::AccessibilityHandler::getCurrentState();
        if (! checkable)
            return state;
        state = state.withCheckable();
        return button.getToggleState() ? state.withChecked() : state;
    }

    juce::String getTitle() const override
    {
        const auto title = juce::AccessibilityHandler::getTitle();
        // An explicit accessibility title wins; without one, the button's own text is read.
        return title.isNotEmpty() ? title : button.getButtonText();
    }

    juce::String getHelp() const override { return button.getTooltip(); }

private:
    static Interfaces interfaces (juce::Button& b, juce::AccessibilityRole role)
    {
        // A plain action button exposes no value; the other roles read "On" or "Off" from the
        // toggle state at each query.
        if (role == juce::AccessibilityRole::button)
            return {};
        return { std::make_unique<ReadOnlyText> ([&b] { return b.getToggleState() ? "On" : "Off"; }) };
    }

    juce::Button& button;
    bool checkable;
};

class ComboBoxHandler : public juce::AccessibilityHandler
{
public:
    explicit ComboBoxHandler (juce::ComboBox& box)
        : juce::AccessibilityHandler (box, juce::AccessibilityRole::comboBox, openActions (box),
                                      Interfaces { std::make_unique<ReadOnlyText> ([&box] { return box.getText(); }) }),
          comboBox (box)
    {
    }

    juce::AccessibleState getCurrentState() const override
    {
        const auto state = juce::AccessibilityHandler::getCurrentState().withExpandable();
        // The expanded state follows whether the popup is showing at the moment of the query.
        return comboBox.isPopupActive() ? state.withExpanded() : state.withCollapsed();
    }

    juce::String getHelp() const override { return comboBox.getTooltip(); }

private:
    static juce::AccessibilityActions openActions (juce::ComboBox& box)
    {
        // Press and showMenu both open the popup, which is the box's only action for screen
        // readers.
        return juce::AccessibilityActions()
            .addAction (juce::AccessibilityActionType::press, [&box] { box.showPopup(); })
            .addAction (juce::AccessibilityActionType::showMenu, [&box] { box.showPopup(); });
    }

    juce::ComboBox& comboBox;
};
} // namespace

bool moveSliderByKey (juce::Slider& slider, const juce::KeyPress& key, KeySteps steps)
{
    const auto target = keyTarget (slider, key, steps);
    if (! target.has_value())
        return false;
    // Unlike SliderValue::setValue, no drag notification wraps this write.
    slider.setValue (*target, juce::sendNotificationSync);
    return true;
}

std::unique_ptr<juce::AccessibilityHandler> createSliderAccessibilityHandler (juce::Slider& slider, KeySteps steps)
{
    // Sliders get no actions, so a screen reader changes them only through the SliderValue
    // interface.
    return std::make_unique<juce::AccessibilityHandler> (
        slider, juce::AccessibilityRole::slider, juce::AccessibilityActions(),
        juce::AccessibilityHandler::Interfaces { std::make_unique<SliderValue> (slider, steps) });
}

std::unique_ptr<juce::AccessibilityHandler> createToggleAccessibilityHandler (juce::Button& button)
{
    return std::make_unique<ButtonHandler> (button, juce::AccessibilityRole::toggleButton);
}

std::unique_ptr<juce::AccessibilityHandler> createRadioAccessibilityHandler (juce::Button& button)
{
    return std::make_unique<ButtonHandler> (button, juce::AccessibilityRole::radioButton);
}

std::unique_ptr<juce::AccessibilityHandler> createActionAccessibilityHandler (juce::Button& button)
{
    return std::make_unique<ButtonHandler> (button, juce::AccessibilityRole::button);
}

std::unique_ptr<juce::AccessibilityHandler> createComboBoxAccessibilityHandler (juce::ComboBox& comboBox)
{
    return std::make_unique<ComboBoxHandler> (comboBox);
}

void setFocusOrder (std::initializer_list<juce::Component*> components)
{
    // Numbering starts at 1 and follows the list, so three components get 1, 2 and 3.
    int order = 0;
    for (auto* component : components)
        component->setExplicitFocusOrder (++order);
}
} // namespace Tavori
