/*
 * The plug-in's editor. The constructor builds the artwork container, bypass switch, sync scale,
 * faders, top bar and settings strip, and binds each control to its parameter through bind. It
 * then sets the keyboard order and size and starts a 24 Hz timer. The timer rewrites the controls
 * from the processor only when parametersChanged is set, and does so quietly so nothing is sent
 * back. Controls are laid out once at base size; later resizes only change transforms. The
 * destructor clears the bindings first, then destroys the children explicitly.
 */
#include "plugin/PluginEditor.h"

#include <LumikerWhirlaneImages.h>

#include "dsp/WhirlaneParameters.h"
#include "plugin/EditorLayout.h"

namespace
{
// Decoded for each editor, not through JUCE's image cache: the cache runs a timer that would
// still be going when the host unloads the plug-in from a thread of its own.
juce::Image decodeImage (const char* data, int size)
{
    // A failed decode gives a null image.
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

bool isOn (const SwitchParameter& parameter)
{
    return parameter.get();
}

// A double-click returns a fader to the engine's own default: the middle, or "1/1" for the
// synced rate.
double doubleClickValue (const juce::AudioProcessorParameter& parameter)
{
    // Looked up by the parameter's processor index, so WhirlaneParameters::all must list
    // parameters in the processor's order.
    return (double) WhirlaneParameters::all[(size_t) parameter.getParameterIndex()].moduleDefault;
}

// The synced rate fader runs 0..1; its index is the position times lastSyncIndex.
constexpr double lastSyncIndex = WhirlaneMapping::lastSyncIndex;
constexpr int bubbleHoverTimeoutMs = 2000;
constexpr int refreshRateHz = 24;
} // namespace

int LumikerWhirlaneAudioProcessorEditor::LNFTopPopup::getSliderPopupPlacement (juce::Slider&)
{
    return juce::BubbleComponent::above;
}

juce::Font LumikerWhirlaneAudioProcessorEditor::PopupDisplayFont2xLaf::getSliderPopupFont (juce::Slider&)
{
    return juce::Font (Tavori::Fonts::OpenSansSemiBold).withHeight (28.0f).withExtraKerningFactor (0.05f);
}

int LumikerWhirlaneAudioProcessorEditor::PopupDisplayFont2xLaf::getSliderPopupPlacement (juce::Slider&)
{
    return juce::BubbleComponent::above;
}

LumikerWhirlaneAudioProcessorEditor::LumikerWhirlaneAudioProcessorEditor (LumikerWhirlaneAudioProcessor& owner)
    : juce::AudioProcessorEditor (owner), processor (owner)
{
    // Also installed as the process-wide default, so components with no look-and-feel of their own
    // pick it up. The destructor removes it only while it is still the default.
    juce::LookAndFeel::setDefaultLookAndFeel (&lnfTopPopup);
    setLookAndFeel (&lnfTopPopup);

    // Settings come first: initialSize reads their default width and height.
    readInternalSetting();
    restoreDefaultPreset (false);

    effectContainer_ = std::make_unique<EffectContainer> (
        "effectContainer_", decodeImage (LumikerWhirlaneImages::background_png, LumikerWhirlaneImages::background_pngSize));
    addAndMakeVisible (*effectContainer_);
    // setUpKeyboardAccess runs last because it titles and orders controls that must already exist,
    // the settings strip included.
    createSwitch();
    createSyncScale();
    createFaders();
    createTopPanel();
    createSettingsStrip();
    setUpKeyboardAccess();

    // The first tick refreshes everything.
    processor.programChanged = true;
    processor.needsCompare = true;
    processor.parametersChanged = true;

    setResizable (true, true);
    getConstrainer()->setFixedAspectRatio (EditorSize::aspectRatio);
    // Makes the setSize below place the controls at their bitmap bounds once.
    firstLayout = true;
    const auto size = initialSize();
    setSize (size.getWidth(), size.getHeight());
    setResizeLimits (EditorSize::minWidth, EditorSize::minHeight, EditorSize::maxWidth, EditorSize::maxHeight);

    // Called directly so the controls show current values before the first tick, 1/24 s later.
    timerCallback();
    startTimerHz (refreshRateHz);
}

LumikerWhirlaneAudioProcessorEditor::~LumikerWhirlaneAudioProcessorEditor()
{
    writeInternalSetting();
    // First, while every control still exists: a drag cut short by the closing window
    // still ends its gesture.
    bindings.clear();
    // Stopped before the controls go, since timerCallback touches them.
    stopTimer();
    setLookAndFeel (nullptr);
    dismissModalComponent();

    settingsPanel.reset();

    // Every fader points at popupDisplayFont2xLaf, so each is detached from it before the faders
    // are destroyed.
    for (TavoriVerticalSlider* fader :
         { rateKnob_.get(), static_cast<TavoriVerticalSlider*> (rateSyncKnob_.get()), depthKnob_.get(), distanceKnob_.get(),
           intensityKnob_.get(), crossoverFreqKnob_.get(), mixKnob_.get(), levelKnob_.get() })
        fader->setLookAndFeel (nullptr);

    topPanel.reset();
    levelKnob_.reset();
    mixKnob_.reset();
    crossoverFreqKnob_.reset();
    intensityKnob_.reset();
    distanceKnob_.reset();
    depthKnob_.reset();
    rateSyncKnob_.reset();
    rateKnob_.reset();
    syncScale_.reset();
    onSwitch_.reset();
    // The container goes last, after every control added to it.
    effectContainer_.reset();

    // Another instance's editor may have installed its own default since.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == &lnfTopPopup)
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void LumikerWhirlaneAudioProcessorEditor::setUpKeyboardAccess()
{
    // These titles are what a screen reader announces for each control.
    onSwitch_->setTitle ("Effect on");
    const std::pair<juce::Slider*, const char*> titles[] = {
        { rateKnob_.get(), "Rate" },         { rateSyncKnob_.get(), "Synced rate" }, { depthKnob_.get(), "Depth" },
        { distanceKnob_.get(), "Distance" }, { intensityKnob_.get(), "Intensity" },  { crossoverFreqKnob_.get(), "Crossover" },
        { mixKnob_.get(), "Mix" },           { levelKnob_.get(), "Level" },
    };
    for (const auto& [fader, title] : titles)
        fader->setTitle (title);

    // Tab stays within the plug-in: the bar, the strip when open, then the faders and the
    // switch, which the artwork already orders left to right and top to bottom.
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    Tavori::setFocusOrder ({ topPanel.get(), settingsPanel.get(), effectContainer_.get() });
}

void LumikerWhirlaneAudioProcessorEditor::createSwitch()
{
    onSwitch_ = std::make_unique<Tavori4StateButton3PDTShadow> ("onSwitch_");
    effectContainer_->addAndMakeVisible (*onSwitch_);
    onSwitch_->setImage (decodeImage (LumikerWhirlaneImages::bypass_png, LumikerWhirlaneImages::bypass_pngSize));
    // Set quietly: the starting state must not fire a click that writes the parameter.
    onSwitch_->setToggleState (isOn (*processor.onBypass), juce::dontSendNotification);
    onSwitch_->setHitAreaRect (Bitmap::Switch::hitWidth, Bitmap::Switch::hitHeight);
    bind (*onSwitch_, *processor.onBypass);
}

// Added before the faders, so the synced fader's handle slides over it.
void LumikerWhirlaneAudioProcessorEditor::createSyncScale()
{
    syncScale_ = std::make_unique<juce::ImageComponent> ("syncScale_");
    syncScale_->setImage (decodeImage (LumikerWhirlaneImages::syncscale_png, LumikerWhirlaneImages::syncscale_pngSize),
                          juce::RectanglePlacement::doNotResize);
    // Never takes a click, so a press in its area reaches what lies beneath or over it.
    syncScale_->setInterceptsMouseClicks (false, false);
    // Decoration: the synced fader itself tells a screen reader its value.
    syncScale_->setAccessible (false);
    // Added hidden; showRateFader shows it only while sync is on.
    effectContainer_->addChildComponent (*syncScale_);
}

void LumikerWhirlaneAudioProcessorEditor::createFaders()
{
    const auto handle = decodeImage (LumikerWhirlaneImages::slider_png, LumikerWhirlaneImages::slider_pngSize);

    const auto addFader = [&] (std::unique_ptr<TavoriVerticalSlider>& fader, const char* name, juce::AudioParameterFloat& parameter) {
        fader = std::make_unique<TavoriVerticalSlider> (name);
        effectContainer_->addAndMakeVisible (*fader);
        setUpFader (*fader, handle, parameter.get(), doubleClickValue (parameter));
        bindFloatFader (*fader, parameter);
    };
    addFader (rateKnob_, "rateKnob_", *processor.rate);

    // Added hidden; showRateFader decides which of the two rate faders shows.
    rateSyncKnob_ = std::make_unique<TavoriModDelaySyncVerticalSlider> ("rateSyncKnob_");
    effectContainer_->addChildComponent (*rateSyncKnob_);
    setUpFader (*rateSyncKnob_, handle, syncFaderValue(), doubleClickValue (*processor.rateSync));
    // The 0..1 fader position is scaled to 0..lastSyncIndex and rounded to the nearest index.
    bind (*rateSyncKnob_, *processor.rateSync, [this] (double value) { *processor.rateSync = juce::roundToInt (value * lastSyncIndex); });
    showRateFader();

    addFader (depthKnob_, "depthKnob_", *processor.depth);
    addFader (distanceKnob_, "distanceKnob_", *processor.distance);
    addFader (intensityKnob_, "intensityKnob_", *processor.intensity);
    addFader (crossoverFreqKnob_, "crossoverFreqKnob_", *processor.crossoverFreq);
    addFader (mixKnob_, "mixKnob_", *processor.mix);
    addFader (levelKnob_, "levelKnob_", *processor.level);
}

void LumikerWhirlaneAudioProcessorEditor::createTopPanel()
{
    const Tavori::Lumiker::Panel::PanelConfig config { true, false, EditorSize::baseWidth, EditorSize::baseHeight };
    topPanel = std::make_unique<Tavori::Lumiker::Panel::Top<LumikerWhirlaneAudioProcessor, LumikerWhirlaneAudioProcessorEditor>> (
        processor, *this, config);
    addAndMakeVisible (*topPanel);
    // The gear flips the strip and remembers the choice in processor.viewState.
    topPanel->gearButton->onClick = [this] { toggleSettingsStrip(); };
}

void LumikerWhirlaneAudioProcessorEditor::setUpFader (TavoriVerticalSlider& fader, const juce::Image& handle, double value,
                                                      double doubleClickValue)
{
    fader.setHandleImage (handle);
    fader.setValue (value, juce::dontSendNotification);
    // An Alt-click returns the fader to that value as well as a double-click.
    fader.setDoubleClickReturnValue (true, doubleClickValue, juce::ModifierKeys::altModifier);
    fader.setLookAndFeel (&popupDisplayFont2xLaf);
    // The value bubble opens inside the container on a drag and on hover, and hides 2000 ms after
    // hover.
    fader.setPopupDisplayEnabled (true, true, effectContainer_.get(), bubbleHoverTimeoutMs);
    fader.setScrollWheelEnabled (true);
}

void LumikerWhirlaneAudioProcessorEditor::bindFloatFader (TavoriVerticalSlider& fader, juce::AudioParameterFloat& parameter)
{
    // The bubble reads as the host shows the parameter: its text, then its unit.
    juce::AudioProcessorParameter& shown = parameter;
    fader.textFromValueFunction = [&shown] (double v) { return shown.getText ((float) v, 0) + shown.getLabel(); };
    bind (fader, parameter);
}

void LumikerWhirlaneAudioProcessorEditor::createSettingsStrip()
{
    settingsPanel = std::make_unique<SettingsStrip> (processor, *this);
    addChildComponent (*settingsPanel);
    // viewState lives on the processor, so a new editor opens the strip as the last one left it.
    settingsPanel->setVisible (processor.viewState);
    // Refreshed before binding, so the strip starts from the processor's values.
    refreshSettingsStrip();
    bindSettingsStrip();
}

void LumikerWhirlaneAudioProcessorEditor::bindSettingsStrip()
{
    bind (*settingsPanel->syncToggle->button, *processor.syncOn);
    bind (*settingsPanel->stereoToggle->button, *processor.stereoOn);
    bind (*settingsPanel->reverseToggle->button, *processor.reverseOn);
    bind (*settingsPanel->crossoverShiftToggle->button, *processor.crossoverShiftOn);
    bind (*settingsPanel->widthKnob, *processor.width);
}

void LumikerWhirlaneAudioProcessorEditor::refreshSettingsStrip()
{
    const auto quietly = juce::dontSendNotification;
    settingsPanel->syncToggle->button->setToggleState (isOn (*processor.syncOn), quietly);
    settingsPanel->stereoToggle->button->setToggleState (isOn (*processor.stereoOn), quietly);
    settingsPanel->reverseToggle->button->setToggleState (isOn (*processor.reverseOn), quietly);
    settingsPanel->crossoverShiftToggle->button->setToggleState (isOn (*processor.crossoverShiftOn), quietly);
    settingsPanel->widthKnob->setValue (processor.width->get(), quietly);
}

void LumikerWhirlaneAudioProcessorEditor::toggleSettingsStrip()
{
    processor.viewState = ! processor.viewState;
    settingsPanel->setVisible (processor.viewState);
}

double LumikerWhirlaneAudioProcessorEditor::syncFaderValue() const
{
    // Index i maps to i / lastSyncIndex: 0 gives 0.0 and lastSyncIndex gives 1.0, the inverse of
    // the write in createFaders.
    return juce::roundToInt ((float) processor.rateSync->getIndex()) / lastSyncIndex;
}

void LumikerWhirlaneAudioProcessorEditor::showRateFader()
{
    const auto synced = isOn (*processor.syncOn);
    TavoriVerticalSlider* shown = synced ? rateSyncKnob_.get() : rateKnob_.get();
    TavoriVerticalSlider* hidden = synced ? rateKnob_.get() : rateSyncKnob_.get();
    // Shown first: a focused rate fader that hides hands the focus on to its twin.
    shown->setVisible (true);
    hidden->setVisible (false);
    syncScale_->setVisible (synced);
}

juce::Rectangle<int> LumikerWhirlaneAudioProcessorEditor::initialSize() const
{
    // uiScale holds the width over baseWidth from the last resize. Any scale under 0.5 falls back
    // to the settings' default size; otherwise both defaults are multiplied by it.
    const float scale = processor.uiScale;
    if (scale >= 0.5f)
        return { (int) ((float) settings.defaultWidth * scale), (int) ((float) settings.defaultHeight * scale) };
    return { settings.defaultWidth, settings.defaultHeight };
}

void LumikerWhirlaneAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void LumikerWhirlaneAudioProcessorEditor::paintOverChildren (juce::Graphics& g)
{
    focusRing.paint (g, lnfTopPopup);
}

bool LumikerWhirlaneAudioProcessorEditor::keyPressed (const juce::KeyPress& key)
{
    // Any key press lets the ring show, whether or not it is handled here.
    focusRing.keyboardUsed();

    // Space presses a focused button, as Return already does.
    auto* button = dynamic_cast<juce::Button*> (getCurrentlyFocusedComponent());
    // isParentOf stops a focused button outside this editor from being clicked. Other keys return
    // false and pass on.
    if (key != juce::KeyPress (juce::KeyPress::spaceKey) || button == nullptr || ! isParentOf (button))
        return false;
    button->triggerClick();
    return true;
}

void LumikerWhirlaneAudioProcessorEditor::resized()
{
    // Controls sit at fixed bitmap bounds in the container, so they are placed once; every later
    // size is only a transform.
    if (firstLayout)
    {
        layOutControls();
        firstLayout = false;
    }

    // An editor twice the base width gives a scale of 2, stored so the next editor opens at that
    // size.
    const auto scale = (float) getWidth() / (float) EditorSize::baseWidth;
    processor.uiScale = scale;
    // The container is drawn at half the scale given to the top bar and the strip.
    effectContainer_->setTransform (juce::AffineTransform::scale (0.5f * scale));
    topPanel->setBounds (EditorSize::topBar);
    topPanel->setTransform (juce::AffineTransform::scale (scale));
    settingsPanel->setBounds (EditorSize::settingsStrip);
    settingsPanel->setTransform (juce::AffineTransform::scale (scale));

    // Without taking the focus: a control focused from the keyboard keeps it.
    topPanel->toFront (false);

    // A menu left open would stay at the old size.
    dismissModalComponent();
}

void LumikerWhirlaneAudioProcessorEditor::layOutControls()
{
    // Both rate faders share the first slot; only one of them is visible at a time.
    effectContainer_->setBounds (Bitmap::bounds);
    onSwitch_->setBounds (Bitmap::Switch::bounds);
    syncScale_->setBounds (Bitmap::SyncScale::bounds);
    rateKnob_->setBounds (Bitmap::Knob::bounds[0]);
    rateSyncKnob_->setBounds (Bitmap::Knob::bounds[0]);
    depthKnob_->setBounds (Bitmap::Knob::bounds[1]);
    distanceKnob_->setBounds (Bitmap::Knob::bounds[2]);
    intensityKnob_->setBounds (Bitmap::Knob::bounds[3]);
    crossoverFreqKnob_->setBounds (Bitmap::Knob::bounds[4]);
    mixKnob_->setBounds (Bitmap::Knob::bounds[5]);
    levelKnob_->setBounds (Bitmap::Knob::bounds[6]);
}

void LumikerWhirlaneAudioProcessorEditor::timerCallback()
{
    // Cleared before reading, so a change that lands meanwhile is shown on the next tick.
    if (processor.parametersChanged.exchange (false))
        refreshControls();
    // The top bar updates on every tick, changed parameters or not.
    topPanel->updateUI();
}

void LumikerWhirlaneAudioProcessorEditor::refreshControls()
{
    const auto quietly = juce::dontSendNotification;
    onSwitch_->setToggleState (isOn (*processor.onBypass), quietly);
    rateKnob_->setValue (processor.rate->get(), quietly);
    rateSyncKnob_->setValue (syncFaderValue(), quietly);
    // A change of the sync switch also swaps which rate fader shows.
    showRateFader();
    depthKnob_->setValue (processor.depth->get(), quietly);
    distanceKnob_->setValue (processor.distance->get(), quietly);
    intensityKnob_->setValue (processor.intensity->get(), quietly);
    crossoverFreqKnob_->setValue (processor.crossoverFreq->get(), quietly);
    mixKnob_->setValue (processor.mix->get(), quietly);
    levelKnob_->setValue (processor.level->get(), quietly);
    refreshSettingsStrip();
}

void LumikerWhirlaneAudioProcessorEditor::dismissModalComponent()
{
    // Only the topmost modal component is dismissed.
    if (auto* modal = juce::Component::getCurrentlyModalComponent())
        modal->exitModalState (0);
}

void LumikerWhirlaneAudioProcessorEditor::readInternalSetting()
{
    settings.read();
}

void LumikerWhirlaneAudioProcessorEditor::writeInternalSetting()
{
    settings.write();
}

void LumikerWhirlaneAudioProcessorEditor::restoreDefaultPreset (bool force)
{
    settings.restoreDefaultPreset (force);
}

void LumikerWhirlaneAudioProcessorEditor::createPresetFolder()
{
    // Static: it needs no settings instance.
    PluginSettings::createPresetFolder();
}
