// The editor from the keyboard and through JUCE's accessibility handlers, as a screen reader
// sees it: roles, titles, value texts, Tab order, key presses on focused controls (through
// the window's peer, as the display delivers them) and the focus ring.
#include <gtest/gtest.h>

#include "plugin/EditorLayout.h"
#include "plugin/PluginEditor.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/EditorFixture.h"

namespace
{
// Returns placeholder text instead of failing, so a wrong focus shows in the assertion message as
// nothing focused or as a component with no handler.
juce::String titleOf (juce::Component* component)
{
    if (component == nullptr)
        return "(nothing)";
    auto* handler = component->getAccessibilityHandler();
    return handler != nullptr ? handler->getTitle() : "(no handler)";
}

class AccessibilityTest : public DesktopEditorFixture
{
protected:
    static juce::String focusedTitle() { return titleOf (juce::Component::getCurrentlyFocusedComponent()); }

    // The titles Tab visits from the logo on, until it comes back to the logo.
    std::vector<juce::String> tabRound()
    {
        // The logo is the first title and is not added again when Tab comes back to it.
        editor->topPanel->logoButton->grabKeyboardFocus();
        std::vector<juce::String> titles { focusedTitle() };
        // At most 40 Tab presses, so an order that never returns to the logo still ends.
        for (int i = 0; i < 40; ++i)
        {
            press (juce::KeyPress::tabKey);
            if (juce::Component::getCurrentlyFocusedComponent() == editor->topPanel->logoButton.get())
                break;
            titles.push_back (focusedTitle());
        }
        return titles;
    }

    static int indexOf (const juce::AudioProcessorParameter& parameter) { return parameter.getParameterIndex(); }
};
} // namespace

TEST_F (AccessibilityTest, EveryControlHasItsRoleTitleAndValueText)
{
    auto& top = *editor->topPanel;
    auto& strip = *editor->settingsPanel;
    using Role = juce::AccessibilityRole;
    struct Case
    {
        juce::Component* control;
        Role role;
        const char* title;
        const char* value; // null: the control has no value
    };
    // The value texts are those the controls show before any test changes them.
    const Case cases[] = {
        { editor->rateKnob_.get(), Role::slider, "Rate", "6.73Hz" },
        { editor->rateSyncKnob_.get(), Role::slider, "Synced rate", "1/1" },
        { editor->depthKnob_.get(), Role::slider, "Depth", "7.93" },
        { editor->distanceKnob_.get(), Role::slider, "Distance", "6.90" },
        { editor->intensityKnob_.get(), Role::slider, "Intensity", "10.00" },
        { editor->crossoverFreqKnob_.get(), Role::slider, "Crossover", "379Hz" },
        { editor->mixKnob_.get(), Role::slider, "Mix", "Dry: 42%, Wet: 58%" },
        { editor->levelKnob_.get(), Role::slider, "Level", "7.62" },
        { editor->onSwitch_.get(), Role::toggleButton, "Effect on", "On" },
        { strip.syncToggle->button.get(), Role::toggleButton, "SYNC", "Off" },
        { strip.crossoverShiftToggle->button.get(), Role::toggleButton, "CROSSOVER SHIFT", "Off" },
        { strip.reverseToggle->button.get(), Role::toggleButton, "REVERSE", "Off" },
        { strip.stereoToggle->button.get(), Role::toggleButton, "STEREO", "Off" },
        { strip.widthKnob.get(), Role::slider, "Width", "50%" },
        { top.logoButton.get(), Role::button, "About", nullptr },
        { top.presetMenu->hamburgerButton.get(), Role::button, "Menu", nullptr },
        { top.presetList->comboBox.get(), Role::comboBox, "Preset", nullptr },
        { top.presetList->navigationButtons[0], Role::button, "Previous preset", nullptr },
        { top.presetList->navigationButtons[1], Role::button, "Next preset", nullptr },
        { top.page->buttons[0].get(), Role::radioButton, "A", nullptr },
        { top.page->buttons[1].get(), Role::radioButton, "B", nullptr },
        { top.page->copyButton.get(), Role::button, "Copy A to B", nullptr },
        { top.gearButton.get(), Role::button, "Settings", nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title);
        auto* handler = c.control->getAccessibilityHandler();
        ASSERT_NE (handler, nullptr);
        EXPECT_EQ (handler->getRole(), c.role);
        EXPECT_EQ (handler->getTitle(), c.title);
        // A null value skips the value interface, which buttons and the combo box are not checked
        // for.
        if (c.value != nullptr)
        {
            ASSERT_NE (handler->getValueInterface(), nullptr);
            EXPECT_EQ (handler->getValueInterface()->getCurrentValueAsString(), c.value);
        }
        // A radio button has no toggle action: it could turn the only lit letter off.
        EXPECT_EQ (handler->getActions().contains (juce::AccessibilityActionType::toggle), c.role == Role::toggleButton);
        // Only toggle and radio buttons report a checkable state.
        EXPECT_EQ (handler->getCurrentState().isCheckable(), c.role == Role::toggleButton || c.role == Role::radioButton);
    }

    // The preset box reads the shown preset; the copy button names its direction.
    EXPECT_EQ (top.presetList->comboBox->getAccessibilityHandler()->getValueInterface()->getCurrentValueAsString(),
               top.presetList->comboBox->getText());
    // Making B the live channel turns the copy button's direction round.
    top.page->showLiveChannel (1);
    EXPECT_EQ (top.page->copyButton->getAccessibilityHandler()->getTitle(), "Copy B to A");
}

// Sliders announce their value as their bubble does, and a screen reader's increment is one
// arrow key's step, not the fader's fine resolution.
TEST_F (AccessibilityTest, ScreenReaderStepsMatchTheArrowKeys)
{
    // Plain sliders step by 0.01; the synced rate steps by 1/18, which gives indices 0 to 18, so
    // 9/18 below selects index 9.
    const struct
    {
        juce::Slider* slider;
        double step;
    } cases[] = { { editor->depthKnob_.get(), 0.01 },
                  { editor->rateSyncKnob_.get(), 1.0 / 18.0 },
                  { editor->settingsPanel->widthKnob.get(), 0.01 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.slider->getTitle());
        const auto range = c.slider->getAccessibilityHandler()->getValueInterface()->getRange();
        EXPECT_DOUBLE_EQ (range.getInterval(), c.step);
        EXPECT_EQ (range.getMinimumValue(), 0.0);
        EXPECT_EQ (range.getMaximumValue(), 1.0);
    }

    auto& synced = *editor->rateSyncKnob_->getAccessibilityHandler()->getValueInterface();
    synced.setValue (9.0 / 18.0);
    EXPECT_EQ (synced.getCurrentValueAsString(), "1/4T");
    EXPECT_EQ (processor.rateSync->getIndex(), 9);
}

TEST_F (AccessibilityTest, ScreenReaderWritesAreGestures)
{
    // A screen reader's write must give the host the same "bve" sequence that a key press gives in
    // the tests below.
    editor->depthKnob_->getAccessibilityHandler()->getValueInterface()->setValue (0.25);
    EXPECT_FLOAT_EQ (processor.depth->get(), 0.25f);
    EXPECT_EQ (host.events[indexOf (*processor.depth)], "bve");

    const struct
    {
        juce::Button* button;
        SwitchParameter* parameter;
        juce::AccessibilityActionType action;
    } cases[] = {
        { editor->onSwitch_.get(), processor.onBypass, juce::AccessibilityActionType::toggle },
        { editor->settingsPanel->stereoToggle->button.get(), processor.stereoOn, juce::AccessibilityActionType::press },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameter->getName (100));
        const bool before = c.parameter->get();
        // invoke returns false when the handler has no such action, which stops the case.
        ASSERT_TRUE (c.button->getAccessibilityHandler()->getActions().invoke (c.action));
        // The parameter and the button's state are checked only after pending messages run.
        pumpMessages();
        EXPECT_NE (c.parameter->get(), before);
        EXPECT_EQ (c.button->getToggleState(), c.parameter->get());
        EXPECT_EQ (host.events[indexOf (*c.parameter)], "bve");
    }
}

TEST_F (AccessibilityTest, TabVisitsTheBarTheStripWhenOpenThenFadersAndSwitch)
{
    // Both arrows take part (either is skipped while disabled, at an end of the list).
    for (auto* arrow : editor->topPanel->presetList->navigationButtons)
        arrow->setEnabled (true);
    // The copy button sits between A and B in Tab order.
    const std::vector<juce::String> bar {
        "About", "Menu", "Preset", "Previous preset", "Next preset", "A", "Copy A to B", "B", "Settings"
    };
    const std::vector<juce::String> strip { "SYNC", "CROSSOVER SHIFT", "REVERSE", "Width", "STEREO" };
    const std::vector<juce::String> faders { "Depth", "Distance", "Intensity", "Crossover", "Mix", "Level", "Effect on" };
    const auto join = [] (std::initializer_list<std::vector<juce::String>> parts) {
        std::vector<juce::String> all;
        for (const auto& part : parts)
            all.insert (all.end(), part.begin(), part.end());
        return all;
    };

    // With the strip closed and sync off, Rate is the rate fader Tab visits and no strip control
    // is visited.
    EXPECT_EQ (tabRound(), join ({ bar, { "Rate" }, faders }));

    // Opening the strip adds its five controls after the bar; turning sync on and running the
    // timer swaps Rate for Synced rate.
    editor->toggleSettingsStrip();
    processor.syncOn->setValueNotifyingHost (1.0f);
    editor->timerCallback();
    EXPECT_EQ (tabRound(), join ({ bar, strip, { "Synced rate" }, faders }));

    // Backwards from the first control wraps round to the last.
    editor->topPanel->logoButton->grabKeyboardFocus();
    press (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (focusedTitle(), "Effect on");
}

TEST_F (AccessibilityTest, KeysMoveTheFocusedFaderOrKnobOneGestureEach)
{
    editor->toggleSettingsStrip();
    const struct
    {
        int key;
        // From 0.5, arrows move 0.01, Page Up and Page Down move 0.1, and Home and End go to 0 and
        // 1.
        double expected; // from 0.5
    } keys[] = {
        { juce::KeyPress::upKey, 0.51 },   { juce::KeyPress::rightKey, 0.51 }, { juce::KeyPress::downKey, 0.49 },
        { juce::KeyPress::leftKey, 0.49 }, { juce::KeyPress::pageUpKey, 0.6 }, { juce::KeyPress::pageDownKey, 0.4 },
        { juce::KeyPress::homeKey, 0.0 },  { juce::KeyPress::endKey, 1.0 },
    };
    const struct
    {
        juce::Slider* control;
        juce::AudioParameterFloat* parameter;
    } controls[] = { { editor->depthKnob_.get(), processor.depth }, { editor->settingsPanel->widthKnob.get(), processor.width } };

    for (const auto& control : controls)
        for (const auto& k : keys)
        {
            SCOPED_TRACE (control.control->getTitle() + " key " + juce::String (k.key));
            *control.parameter = 0.5f;
            editor->timerCallback();
            host.events.clear();

            control.control->grabKeyboardFocus();
            ASSERT_TRUE (control.control->hasKeyboardFocus (false));
            EXPECT_TRUE (press (k.key));
            EXPECT_NEAR (control.parameter->get(), k.expected, 1.0e-4);
            EXPECT_EQ (host.events[indexOf (*control.parameter)], "bve");
            // One entry means only this control's parameter was written.
            EXPECT_EQ (host.events.size(), 1u) << "nothing else was written";
        }

    // At an end, the key writes nothing; with a modifier held, the key is left to the host.
    editor->depthKnob_->grabKeyboardFocus();
    // End takes depth to 1; Up at 1 then writes nothing, and Command with Down returns false and
    // leaves depth at 1.
    press (juce::KeyPress::endKey);
    host.events.clear();
    press (juce::KeyPress::upKey);
    EXPECT_FALSE (press (juce::KeyPress::downKey, juce::ModifierKeys::commandModifier));
    EXPECT_FLOAT_EQ (processor.depth->get(), 1.0f);
    EXPECT_TRUE (host.events.empty());
}

TEST_F (AccessibilityTest, KeysStepTheSyncedFaderByDivisions)
{
    processor.syncOn->setValueNotifyingHost (1.0f);
    editor->timerCallback();
    auto& synced = *editor->rateSyncKnob_;
    synced.grabKeyboardFocus();
    const auto valueText = [&synced] { return synced.getAccessibilityHandler()->getValueInterface()->getCurrentValueAsString(); };

    const struct
    {
        int key;
        int index;
        const char* text;
    } steps[] = {
        { juce::KeyPress::upKey, 4, "1/2D" },      { juce::KeyPress::pageUpKey, 7, "1/4D" }, { juce::KeyPress::downKey, 6, "1/2T" },
        { juce::KeyPress::pageDownKey, 3, "1/1" }, { juce::KeyPress::endKey, 18, "1/32T" },  { juce::KeyPress::homeKey, 0, "8/1" },
    };
    // Each step starts from the last: 1/1 is index 3, Up gives 4, Page Up adds 3 to give 7, Down
    // gives 6, Page Down takes 3 to give 3, then End and Home go to 18 and 0.
    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.text);
        host.events.clear();
        press (s.key);
        EXPECT_EQ (processor.rateSync->getIndex(), s.index);
        EXPECT_EQ (valueText(), s.text);
        EXPECT_EQ (host.events[indexOf (*processor.rateSync)], "bve");
    }
}

TEST_F (AccessibilityTest, SpacePressesTheFocusedSwitchOrToggle)
{
    editor->toggleSettingsStrip();
    const struct
    {
        juce::Button* button;
        SwitchParameter* parameter;
    } cases[] = { { editor->onSwitch_.get(), processor.onBypass },
                  { editor->settingsPanel->reverseToggle->button.get(), processor.reverseOn } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameter->getName (100));
        const bool before = c.parameter->get();
        c.button->grabKeyboardFocus();
        EXPECT_TRUE (press (juce::KeyPress::spaceKey));
        EXPECT_NE (c.parameter->get(), before);
        EXPECT_EQ (host.events[indexOf (*c.parameter)], "bve");
    }

    // Space means nothing to a fader: the key is left unused, for whoever wants it.
    host.events.clear();
    editor->mixKnob_->grabKeyboardFocus();
    // press returns false when no component uses the key.
    EXPECT_FALSE (press (juce::KeyPress::spaceKey));
    EXPECT_TRUE (host.events.empty());

    // The gear is a button too: Space closes the strip it opened.
    editor->topPanel->gearButton->grabKeyboardFocus();
    press (juce::KeyPress::spaceKey);
    EXPECT_FALSE (editor->settingsPanel->isVisible());
}

TEST_F (AccessibilityTest, ResizingKeepsTheFocusedControl)
{
    editor->levelKnob_->grabKeyboardFocus();
    // The focus is checked after the editor lays its controls out at a new size.
    editor->setSize (795, 975);
    EXPECT_TRUE (editor->levelKnob_->hasKeyboardFocus (false));
}

// The host may switch SYNC while the rate fader has the focus: the focus stays on the rate.
TEST_F (AccessibilityTest, FocusedRateFaderHandsTheFocusToItsTwin)
{
    editor->rateKnob_->grabKeyboardFocus();
    for (const bool synced : { true, false })
    {
        // The editor's timer picks up the host's sync change; the focused fader is replaced by its
        // twin, which takes the focus.
        processor.syncOn->setValueNotifyingHost (synced ? 1.0f : 0.0f);
        editor->timerCallback();
        EXPECT_EQ (focusedTitle(), synced ? "Synced rate" : "Rate");
    }
}

namespace
{
// A colour counts as accent when each of red, green and blue is within 23 of it.
bool isAccent (juce::Colour colour)
{
    const auto accent = Tavori::Colours::fuego;
    return std::abs (colour.getRed() - accent.getRed()) < 24 && std::abs (colour.getGreen() - accent.getGreen()) < 24
        && std::abs (colour.getBlue() - accent.getBlue()) < 24;
}

// Accent pixels on a short line across each of the area's four edges, just outside it.
int ringSidesShown (const juce::Image& image, juce::Rectangle<int> area)
{
    // For each side, a line is sampled through that edge's midpoint, from 2 pixels inside to 6
    // outside; the first accent pixel counts the side once, so the result is 0 to 4.
    const auto centre = area.getCentre();
    const juce::Point<int> outward[] = { { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } };
    int sides = 0;
    for (const auto& direction : outward)
    {
        const juce::Point<int> edge { direction.x < 0       ? area.getX()
                                          : direction.x > 0 ? area.getRight()
                                                            : centre.x,
                                      direction.y < 0       ? area.getY()
                                          : direction.y > 0 ? area.getBottom()
                                                            : centre.y };
        for (int step = -2; step <= 6; ++step)
            if (isAccent (image.getPixelAt (edge.x + direction.x * step, edge.y + direction.y * step)))
            {
                ++sides;
                break;
            }
    }
    return sides;
}
} // namespace

TEST_F (AccessibilityTest, FocusRingShowsAroundTheFocusedControlFromTheFirstKeyUntilTheMouseIsUsed)
{
    auto& fader = *editor->crossoverFreqKnob_;
    const auto faderArea = [&] { return editor->getLocalArea (&fader, fader.getLocalBounds()); };

    const auto depthArea = [&] { return editor->getLocalArea (editor->depthKnob_.get(), editor->depthKnob_->getLocalBounds()); };

    // Focus alone, as when the window opens, shows no ring; a key the controls leave to the
    // editor does.
    editor->depthKnob_->grabKeyboardFocus();
    // Focus given with no key pressed yet shows no ring.
    EXPECT_EQ (ringSidesShown (snapshot (*editor), depthArea()), 0) << "a ring before any key";
    // Escape is a key no control uses, so the editor takes it and turns the ring on.
    press (juce::KeyPress::escapeKey);

    for (const int width : { 375, 530, 1060 })
    {
        SCOPED_TRACE (width);
        // The height follows the width through the aspect ratio, so the ring is checked at three
        // sizes.
        editor->setSize (width, juce::roundToInt (width / EditorSize::aspectRatio));
        editor->depthKnob_->grabKeyboardFocus();
        EXPECT_EQ (ringSidesShown (snapshot (*editor), faderArea()), 0) << "no ring on an unfocused fader";
        EXPECT_EQ (ringSidesShown (snapshot (*editor), depthArea()), 4);

        // Tab from Intensity lands on Crossover, the next fader in Tab order.
        editor->intensityKnob_->grabKeyboardFocus();
        press (juce::KeyPress::tabKey);
        ASSERT_TRUE (fader.hasKeyboardFocus (false)) << focusedTitle();
        const auto image = snapshot (*editor);
        EXPECT_EQ (ringSidesShown (image, faderArea()), 4);
        EXPECT_EQ (ringSidesShown (image, depthArea()), 0) << "the ring moved with the focus";
    }

    // A mouse press hides the ring; the next key brings it back.
    const auto onArtwork = editor->getLocalPoint (editor->effectContainer_.get(), juce::Point<float> (100.0f, 1250.0f));
    auto& peer = *editor->getPeer();
    peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, onArtwork,
                           juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), juce::MouseInputSource::defaultPressure,
                           juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, onArtwork, juce::ModifierKeys(),
                           juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                           juce::Time::currentTimeMillis());
    pumpMessages();
    ASSERT_TRUE (fader.hasKeyboardFocus (false)) << "a click on the artwork leaves the focus where it was";
    EXPECT_EQ (ringSidesShown (snapshot (*editor), faderArea()), 0);
    press (juce::KeyPress::rightKey);
    // Right is used by the fader itself, so it does not bring the ring back; Escape, which the
    // fader leaves to the editor, does.
    EXPECT_EQ (ringSidesShown (snapshot (*editor), faderArea()), 0) << "a key the fader used itself";
    press (juce::KeyPress::escapeKey);
    EXPECT_EQ (ringSidesShown (snapshot (*editor), faderArea()), 4);
}
