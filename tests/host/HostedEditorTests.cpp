#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <thread>
#include <utility>

#include "tests/support/GuiTestSupport.h"
#include "tests/support/HostedWhirlane.h"
#include "tests/support/VirtualInput.h"

namespace
{
// The plug-in's window as a host shows it: the hosted editor on a desktop window.
std::unique_ptr<juce::AudioProcessorEditor> openEditor (juce::AudioPluginInstance& plugin)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin.createEditor());
    if (editor != nullptr)
    {
        editor->addToDesktop (0);
        editor->setVisible (true);
        pumpMessages (50);
    }
    return editor;
}

// JUCE's hosting window answers an X resize event with an asynchronous call on itself;
// closing it before that call ran would leave the call pointing at a deleted window (in
// the host, not the plug-in). A host's event loop runs between a resize and a close; so
// does this.
void closeEditor (std::unique_ptr<juce::AudioProcessorEditor>& editor)
{
    pumpMessages (100);
    editor.reset();
}

// A hosted parameter by its name. (The wrapper publishes the plug-in's string IDs hashed.)
juce::AudioProcessorParameter* findByName (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName (100) == name)
            return parameter;
    return nullptr;
}

// Processes blocks on its own thread for as long as it lives, like a host's audio thread.
class AudioThread
{
public:
    explicit AudioThread (HostedWhirlane& hostToRun) : host (hostToRun), thread ([this] { run(); }) {}

    ~AudioThread()
    {
        running = false;
        thread.join();
    }

    bool allFinite() const { return finite; }
    int blocks() const { return processed; }

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (2, HostedWhirlane::blockSize);
        juce::Random random (7);
        while (running)
        {
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (c, i, random.nextFloat() - 0.5f);
            host.process (buffer);
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    if (! std::isfinite (buffer.getSample (c, i)))
                        finite = false;
            ++processed;
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }
    }

    HostedWhirlane& host;
    std::atomic<bool> running { true };
    std::atomic<bool> finite { true };
    std::atomic<int> processed { 0 };
    std::thread thread;
};

class Vst3Editor : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (host->isLoaded()) << host->getLoadError().toStdString();
        ASSERT_TRUE (host->plugin().hasEditor());
        host->prepare();
    }

    std::unique_ptr<HostedWhirlane> host = std::make_unique<HostedWhirlane>();
};
} // namespace

TEST_F (Vst3Editor, OpensAndClosesRepeatedlyWhileAudioRuns)
{
    auto* depth = findByName (host->plugin(), "depth");
    ASSERT_NE (depth, nullptr);
    AudioThread audio (*host);
    for (int i = 0; i < 20; ++i)
    {
        auto editor = openEditor (host->plugin());
        ASSERT_NE (editor, nullptr) << "opening " << i;
        EXPECT_EQ (editor->getWidth(), 530) << "opening " << i;
        EXPECT_EQ (editor->getHeight(), 650) << "opening " << i;
        // Automation while the window is open.
        depth->setValueNotifyingHost ((float) i / 20.0f);
        closeEditor (editor);
    }
    EXPECT_GT (audio.blocks(), 20);
    EXPECT_TRUE (audio.allFinite());
}

TEST_F (Vst3Editor, HostResizesWithinTheLimitsAndTheSizeIsKept)
{
    auto editor = openEditor (host->plugin());
    ASSERT_NE (editor, nullptr);

    // The smallest height gives a width of 375.08 at the fixed ratio, which JUCE rounds up.
    const struct
    {
        int width, height, expectedWidth, expectedHeight;
    } cases[] = { { 795, 975, 795, 975 }, { 2000, 2000, 1060, 1300 }, { 300, 300, 376, 460 }, { 795, 975, 795, 975 } };
    for (const auto& c : cases)
    {
        editor->setSize (c.width, c.height);
        pumpMessages (30);
        EXPECT_EQ (editor->getWidth(), c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ (editor->getHeight(), c.expectedHeight) << c.width << " x " << c.height;
    }

    closeEditor (editor);
    editor = openEditor (host->plugin());
    EXPECT_EQ (editor->getWidth(), 795) << "reopens at the size it was left";
    EXPECT_EQ (editor->getHeight(), 975);

    // The scale travels with the host's saved state.
    juce::MemoryBlock state;
    host->plugin().getStateInformation (state);
    closeEditor (editor);
    HostedWhirlane other;
    ASSERT_TRUE (other.isLoaded());
    other.plugin().setStateInformation (state.getData(), (int) state.getSize());
    auto restored = openEditor (other.plugin());
    EXPECT_EQ (restored->getWidth(), 795);
    closeEditor (restored);
}

TEST_F (Vst3Editor, HostClosesWithTheWindowOpenAndAudioRunning)
{
    auto* mix = findByName (host->plugin(), "mix");
    ASSERT_NE (mix, nullptr);
    auto editor = openEditor (host->plugin());
    ASSERT_NE (editor, nullptr);
    {
        AudioThread audio (*host);
        mix->setValueNotifyingHost (0.2f);
        pumpMessages (50);
    }
    // No time for the editor's timers or pending messages to run before everything goes.
    editor.reset();
    host.reset();
    pumpMessages (50);
    SUCCEED();
}

namespace
{
// What the host hears from the plug-in's parameters, in order: gesture begins and ends, and
// values.
class ParameterEvents : public juce::AudioProcessorParameter::Listener
{
public:
    explicit ParameterEvents (juce::AudioPluginInstance& plugin) : parameters (plugin.getParameters())
    {
        for (auto* parameter : parameters)
            parameter->addListener (this);
    }

    ~ParameterEvents() override
    {
        for (auto* parameter : parameters)
            parameter->removeListener (this);
    }

    void clear()
    {
        const juce::ScopedLock sl (lock);
        events.clear();
    }

    // One parameter's events as letters: b (gesture begins), v (value), e (gesture ends).
    std::string of (const juce::AudioProcessorParameter& parameter) const
    {
        const juce::ScopedLock sl (lock);
        std::string letters;
        for (const auto& event : events)
            if (event.index == parameter.getParameterIndex())
                letters += event.kind;
        return letters;
    }

    size_t count() const
    {
        const juce::ScopedLock sl (lock);
        return events.size();
    }

    // The parameters the host heard anything from.
    std::set<int> touched() const
    {
        const juce::ScopedLock sl (lock);
        std::set<int> indices;
        for (const auto& event : events)
            indices.insert (event.index);
        return indices;
    }

    // The first gesture fault: a begin while open, an end while closed, or one left open.
    std::string unbalanced() const
    {
        const juce::ScopedLock sl (lock);
        std::map<int, bool> open;
        for (const auto& event : events)
        {
            if (event.kind == 'b' && std::exchange (open[event.index], true))
                return "parameter " + std::to_string (event.index) + " began twice";
            if (event.kind == 'e' && ! std::exchange (open[event.index], false))
                return "parameter " + std::to_string (event.index) + " ended while closed";
        }
        for (const auto& [index, isOpen] : open)
            if (isOpen)
                return "parameter " + std::to_string (index) + " left open";
        return {};
    }

private:
    void parameterValueChanged (int index, float) override { add (index, 'v'); }
    void parameterGestureChanged (int index, bool starting) override { add (index, starting ? 'b' : 'e'); }

    void add (int index, char kind)
    {
        const juce::ScopedLock sl (lock);
        events.push_back ({ index, kind });
    }

    struct Event
    {
        int index;
        char kind;
    };

    juce::Array<juce::AudioProcessorParameter*> parameters;
    juce::CriticalSection lock;
    std::vector<Event> events;
};

// Where the controls sit in the plug-in's window at its base size: the artwork's at half
// their artwork pixels, the top bar's and the settings strip's at their own.
namespace Spot
{
constexpr int faderMiddle = 234, aboveFaders = 60, belowFaders = 420;
constexpr int rateFader = 133, depthFader = 177, distanceFader = 220, mixFader = 351, levelFader = 395;
const juce::Point<int> onSwitch { 263, 512 }, gear { 515, 15 }, syncToggle { 40, 46 }, widthKnob { 440, 45 }, channelB { 460, 15 };
} // namespace Spot

// The plug-in's window with a virtual mouse over it and a host that logs what it hears.
class EditorGestures : public Vst3Editor
{
public:
    void SetUp() override
    {
        Vst3Editor::SetUp();
        ASSERT_TRUE (input.isAvailable()) << "no XTEST on the display";
        editor = openEditor (host->plugin());
        ASSERT_NE (editor, nullptr);
        origin = editor->getScreenPosition();
        events = std::make_unique<ParameterEvents> (host->plugin());
    }

    void TearDown() override
    {
        input.releaseButton();
        input.holdAlt (false);
        events.reset();
        if (editor != nullptr)
            closeEditor (editor);
    }

    juce::AudioProcessorParameter& parameter (const char* name)
    {
        auto* found = findByName (host->plugin(), name);
        EXPECT_NE (found, nullptr) << name;
        return found != nullptr ? *found : *host->plugin().getParameters().getFirst();
    }

    // Runs the message loop until the host has heard nothing new for a while: a busy machine
    // may take its time to deliver the input.
    void settle()
    {
        auto heard = events->count();
        for (int quiet = 0, round = 0; quiet < 3 && round < 40; ++round)
        {
            pumpMessages (50);
            const auto now = events->count();
            quiet = now == heard ? quiet + 1 : 0;
            heard = now;
        }
    }

    // Input, then time for the plug-in's window to handle it.
    void moveTo (juce::Point<int> spot)
    {
        input.moveTo (origin + spot);
        pumpMessages (40);
    }
    void press()
    {
        input.pressButton();
        pumpMessages (40);
    }
    void release()
    {
        input.releaseButton();
        pumpMessages (40);
    }
    void tapKey (VirtualInput::Key key)
    {
        input.tapKey (key);
        pumpMessages (40);
    }
    void click (juce::Point<int> spot)
    {
        moveTo (spot);
        press();
        release();
    }
    void drag (juce::Point<int> from, juce::Point<int> to)
    {
        moveTo (from);
        press();
        moveTo ((from + to) / 2);
        moveTo (to);
        release();
    }

    VirtualInput input;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    juce::Point<int> origin;
    std::unique_ptr<ParameterEvents> events;
    // JUCE's LV2 hosting takes the written values in with the audio, gestures at once.
    bool valuesComeWithTheAudio = false;
};

struct GestureCase
{
    const char* name;
    std::function<void (EditorGestures&)> prepare;
    std::function<void (EditorGestures&)> act;
    const char* parameterName;
    const char* pattern; // of the parameter's events
    float value;         // afterwards; negative: not checked
    bool byKeyboard = false;
};

const juce::Point<int> depthMiddle { Spot::depthFader, Spot::faderMiddle };
const juce::Point<int> rateMiddle { Spot::rateFader, Spot::faderMiddle };

const GestureCase gestureCases[] = {
    { "FaderDrag", nullptr, [] (auto& t) { t.drag (depthMiddle, depthMiddle.withY (Spot::aboveFaders)); }, "depth", "bv+e", 1.0f },
    { "FaderDoubleClick", nullptr,
      [] (auto& t) {
          t.moveTo ({ Spot::mixFader, Spot::faderMiddle - 40 });
          for (int i = 0; i < 2; ++i)
          {
              t.input.pressButton();
              t.input.releaseButton();
          }
          pumpMessages (100);
      },
      "mix", "(bv*e)+", 0.5f },
    { "FaderAltClick", nullptr,
      [] (auto& t) {
          t.moveTo ({ Spot::levelFader, Spot::faderMiddle - 40 });
          t.input.holdAlt (true);
          t.press();
          t.release();
          t.input.holdAlt (false);
      },
      "level", "bve", 0.5f },
    { "FaderWheelOneGestureANotch", nullptr,
      [] (auto& t) {
          t.moveTo ({ Spot::distanceFader, Spot::faderMiddle });
          for (int notch = 0; notch < 3; ++notch)
          {
              t.input.turnWheel (true);
              pumpMessages (40);
          }
      },
      "distance", "(bve){3}", -1.0f },
    { "OnSwitchClick", nullptr, [] (auto& t) { t.click (Spot::onSwitch); }, "onBypass", "bve", 0.0f },
    { "SettingsToggleClick", [] (auto& t) { t.click (Spot::gear); }, [] (auto& t) { t.click (Spot::syncToggle); }, "syncOn", "bve", 1.0f },
    { "WidthKnobDrag", [] (auto& t) { t.click (Spot::gear); },
      [] (auto& t) { t.drag (Spot::widthKnob, Spot::widthKnob.translated (0, 200)); }, "width", "bv+e", 0.0f },
    { "SyncedRateFaderDrag",
      [] (auto& t) {
          t.click (Spot::gear);
          t.click (Spot::syncToggle);
          pumpMessages (100); // the editor's next tick swaps the free rate fader for the synced one
      },
      [] (auto& t) { t.drag (rateMiddle, rateMiddle.withY (Spot::belowFaders)); }, "rateSync", "bv+e", 0.0f },
    // A click gives the fader the keyboard focus: the host's keys then reach the plug-in.
    { "FaderArrowKeys", [] (auto& t) { t.click (depthMiddle); },
      [] (auto& t) {
          for (int i = 0; i < 3; ++i)
              t.tapKey (VirtualInput::Key::up);
      },
      "depth", "(bve){3}", -1.0f, true },
    { "SwitchByTabAndSpace",
      [] (auto& t) {
          t.click ({ Spot::levelFader, Spot::faderMiddle });
      },
      [] (auto& t) {
          t.tapKey (VirtualInput::Key::tab);
          t.tapKey (VirtualInput::Key::space);
      },
      "onBypass", "bve", 0.0f, true },
};

void PrintTo (const GestureCase& c, std::ostream* out)
{
    *out << c.name;
}

// The same window embedded by an LV2 host, which hears the window's values as writes to the
// control ports and its gestures as touches of them. JUCE's LV2 hosting takes the written
// values in with the audio, so audio runs throughout.
class Lv2EditorGestures : public EditorGestures
{
public:
    void SetUp() override
    {
        host = std::make_unique<HostedWhirlane> (PluginFormat::lv2);
        valuesComeWithTheAudio = true;
        EditorGestures::SetUp();
        audio = std::make_unique<AudioThread> (*host);
    }

    void TearDown() override
    {
        EditorGestures::TearDown();
        audio.reset();
    }

    std::unique_ptr<AudioThread> audio;
};

// Every kind of control writes inside gestures the host can record: begin, values, end.
void expectBalancedGesture (EditorGestures& t, const GestureCase& c)
{
    if (c.prepare != nullptr)
        c.prepare (t);
    t.settle();
    t.events->clear();

    c.act (t);
    t.settle();

    auto& written = t.parameter (c.parameterName);
    const auto letters = t.events->of (written);
    if (t.valuesComeWithTheAudio)
    {
        // The host takes in each gesture's begin and end at once, its values with the audio.
        EXPECT_NE (letters.find ('b'), std::string::npos) << letters;
        EXPECT_NE (letters.find ('v'), std::string::npos) << letters;
    }
    else
    {
        EXPECT_TRUE (std::regex_match (letters, std::regex (c.pattern))) << letters;
    }
    EXPECT_EQ (t.events->touched(), std::set<int> { written.getParameterIndex() });
    EXPECT_EQ (t.events->unbalanced(), "");
    if (c.value >= 0.0f)
    {
        EXPECT_FLOAT_EQ (written.getValue(), c.value);
    }
}

void expectClosingMidDragEndsTheGesture (EditorGestures& t)
{
    t.moveTo ({ Spot::depthFader, Spot::faderMiddle });
    t.press();
    t.moveTo ({ Spot::depthFader, Spot::aboveFaders });

    closeEditor (t.editor);
    t.release();
    t.settle();

    const auto letters = t.events->of (t.parameter ("depth"));
    EXPECT_TRUE (std::regex_match (letters, std::regex (t.valuesComeWithTheAudio ? "b[ve]+" : "bv+e"))) << letters;
    EXPECT_EQ (t.events->unbalanced(), "");
}

template <typename Fixture>
class ControlGestures : public Fixture, public testing::WithParamInterface<GestureCase>
{
};
using Vst3EditorControlGestures = ControlGestures<EditorGestures>;
using Lv2EditorControlGestures = ControlGestures<Lv2EditorGestures>;
} // namespace

TEST_P (Vst3EditorControlGestures, WritesOnlyInsideBalancedGestures)
{
    expectBalancedGesture (*this, GetParam());
}

INSTANTIATE_TEST_SUITE_P (EachControlKind, Vst3EditorControlGestures, testing::ValuesIn (gestureCases),
                          [] (const testing::TestParamInfo<GestureCase>& info) { return std::string (info.param.name); });

TEST_F (EditorGestures, ClosingTheWindowMidDragEndsTheGesture)
{
    expectClosingMidDragEndsTheGesture (*this);
}

// An A/B switch, a program change and a restored state tell the host each new value once,
// outside any gesture.
TEST_F (EditorGestures, WholeSetReplacementsOpenNoGesture)
{
    auto& plugin = host->plugin();
    juce::MemoryBlock state;
    plugin.getStateInformation (state);
    auto& depth = parameter ("depth");
    const char* const names[] = { "onBypass",         "reverseOn",     "rate", "rateSync", "depth", "distance", "intensity",
                                  "crossoverShiftOn", "crossoverFreq", "mix",  "level",    "width", "stereoOn", "syncOn" };

    struct Replacement
    {
        const char* name;
        std::function<void()> replace;
        const char* heard; // by each parameter
    };
    const Replacement replacements[] = {
        { "A/B switch", [&] { click (Spot::channelB); }, "v" },
        { "program change", [&] { plugin.setCurrentProgram (1); }, "v" },
        // After loading a state, JUCE's host reads every parameter back once more.
        { "restored state", [&] { plugin.setStateInformation (state.getData(), (int) state.getSize()); }, "vv" },
    };
    for (const auto& r : replacements)
    {
        SCOPED_TRACE (r.name);
        depth.setValueNotifyingHost (0.125f); // so every replacement changes at least this value
        events->clear();

        r.replace();
        settle();

        for (const auto* name : names)
            EXPECT_EQ (events->of (parameter (name)), r.heard) << name;
        for (auto* any : plugin.getParameters())
            EXPECT_EQ (events->of (*any).find_first_of ("be"), std::string::npos) << any->getName (100);
        EXPECT_NE (depth.getValue(), 0.125f);
    }
}

#if JUCE_PLUGINHOST_LV2
TEST_P (Lv2EditorControlGestures, WritesOnlyInsideBalancedGestures)
{
    expectBalancedGesture (*this, GetParam());
}

// JUCE's LV2 hosting does not pass keys on to the window it embeds.
std::vector<GestureCase> mouseGestureCases()
{
    std::vector<GestureCase> cases;
    for (const auto& c : gestureCases)
        if (! c.byKeyboard)
            cases.push_back (c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P (EachControlKind, Lv2EditorControlGestures, testing::ValuesIn (mouseGestureCases()),
                          [] (const testing::TestParamInfo<GestureCase>& info) { return std::string (info.param.name); });

TEST_F (Lv2EditorGestures, ClosingTheWindowMidDragEndsTheGesture)
{
    expectClosingMidDragEndsTheGesture (*this);
}

// Switching to B in the window moves the host's controls to B's values, outside any gesture.
TEST_F (Lv2EditorGestures, AnABSwitchInTheWindowMovesTheHostsControls)
{
    auto& depth = parameter ("depth");
    depth.setValueNotifyingHost (0.125f); // from the host: the plug-in takes it with the audio
    settle();
    events->clear();

    click (Spot::channelB);
    settle();

    EXPECT_EQ (events->of (depth), "v");
    EXPECT_NEAR (depth.getValue(), depth.getDefaultValue(), 1.0e-6f) << "B still holds the factory sound";
    for (auto* any : host->plugin().getParameters())
        EXPECT_EQ (events->of (*any).find_first_of ("be"), std::string::npos) << any->getName (100);
}
#endif
