// whirlane-snapshot: the editor on screen, grabbed from the display as a user sees it.
//
//   whirlane-snapshot --out <folder> [--scales 0.7071,1.0,1.5] [--presets <folder of .lwhlp files>]
//
// For each scale (of the 530 x 650 base size) it writes editor-<scale>.png (the window),
// settings-<scale>.png (with the settings strip open), sync-<scale>.png (the strip open and
// SYNC on, so the rate fader shows note values), menu-<scale>.png (the hamburger menu open),
// presets-<scale>.png (the preset list open) and about-<scale>.png (the about box over the
// window); <scale> has one decimal. Menus and the about box are windows of their own, at the
// window's scale, so each picture is grabbed from the display's screen: run it on a virtual
// display large enough for the biggest window and its menus (scripts/snapshot.sh does). The
// editor runs against a scratch home folder whose preset folder gets a copy of --presets, so
// the user's settings and presets are never touched.

#include <cstdlib>
#include <iostream>

#include "plugin/EditorLayout.h"
#include "plugin/PluginEditor.h"
#include "tools/common/BareDisplay.h"
#include <X11/Xutil.h>
#include "tools/common/PngFile.h"

namespace
{
juce::String optionValue (const juce::StringArray& arguments, const juce::String& name, const juce::String& fallback)
{
    const int index = arguments.indexOf (name);
    return index >= 0 && index + 1 < arguments.size() ? arguments[index + 1] : fallback;
}

void pump (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

// Where a window really is on screen, in the display's pixels (a menu is scaled by its own
// peer, so its component bounds do not say).
juce::Rectangle<int> screenArea (::Display* display, juce::Component& window)
{
    auto* peer = window.getPeer();
    if (peer == nullptr)
        return {};
    const auto handle = (::Window) (juce::pointer_sized_uint) peer->getNativeHandle();
    XWindowAttributes attributes {};
    ::Window child {};
    int x = 0, y = 0;
    if (XGetWindowAttributes (display, handle, &attributes) == 0
        || ! XTranslateCoordinates (display, handle, DefaultRootWindow (display), 0, 0, &x, &y, &child))
        return {};
    return { x, y, attributes.width, attributes.height };
}

// The screen's pixels inside an area, as the display shows them now.
juce::Image grab (::Display* display, juce::Rectangle<int> area)
{
    const auto screen =
        juce::Rectangle<int> (DisplayWidth (display, DefaultScreen (display)), DisplayHeight (display, DefaultScreen (display)));
    area = area.getIntersection (screen);
    if (area.isEmpty())
        return {};
    XSync (display, False);
    auto* pixels = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(), (unsigned) area.getWidth(),
                              (unsigned) area.getHeight(), AllPlanes, ZPixmap);
    if (pixels == nullptr)
        return {};
    juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
        {
            const auto p = XGetPixel (pixels, x, y);
            image.setPixelAt (x, y,
                              juce::Colour ((juce::uint8) ((p & pixels->red_mask) >> 16), (juce::uint8) ((p & pixels->green_mask) >> 8),
                                            (juce::uint8) (p & pixels->blue_mask)));
        }
    XDestroyImage (pixels);
    return image;
}

// The window, with another window (a menu, the about box) where it lies on screen.
juce::Image shoot (::Display* display, juce::Component& editor, juce::Component* over = nullptr)
{
    pump (300);
    auto area = screenArea (display, editor);
    if (over != nullptr)
        area = area.getUnion (screenArea (display, *over));
    return grab (display, area);
}

juce::Component* waitForModal()
{
    for (int round = 0; round < 50; ++round)
    {
        if (auto* modal = juce::Component::getCurrentlyModalComponent())
            return modal;
        pump (10);
    }
    return nullptr;
}

juce::Component* openAndWait (const std::function<void()>& open)
{
    open();
    auto* modal = waitForModal();
    pump (100);
    return modal != nullptr && juce::Component::getCurrentlyModalComponent() == modal ? modal : nullptr;
}

void closeModal (juce::Component* modal)
{
    if (modal != nullptr)
        modal->exitModalState (0);
    pump (50);
}

using Editor = LumikerWhirlaneAudioProcessorEditor;

bool renderAll (::Display* display, float scale, const juce::File& folder)
{
    LumikerWhirlaneAudioProcessor processor;
    auto editor = std::make_unique<Editor> (processor);
    editor->setSize (juce::roundToInt (EditorSize::baseWidth * scale), juce::roundToInt (EditorSize::baseHeight * scale));
    editor->setTopLeftPosition (0, 0);
    editor->addToDesktop (0);
    editor->setVisible (true);
    // Active, as under a user's mouse: JUCE closes menus of an application without focus.
    editor->toFront (true);

    const auto name = [&] (const char* view) { return folder.getChildFile (view + juce::String ("-") + juce::String (scale, 1) + ".png"); };
    bool ok = writePng (shoot (display, *editor), name ("editor"));

    editor->toggleSettingsStrip();
    ok = writePng (shoot (display, *editor), name ("settings")) && ok;
    processor.syncOn->setValueNotifyingHost (1.0f);
    ok = writePng (shoot (display, *editor), name ("sync")) && ok;
    processor.syncOn->setValueNotifyingHost (0.0f);
    editor->toggleSettingsStrip();

    auto* menu = openAndWait ([&] { editor->topPanel->presetMenu->buildMenu(); });
    ok = menu != nullptr && writePng (shoot (display, *editor, menu), name ("menu")) && ok;
    closeModal (menu);

    auto* list = openAndWait ([&] { editor->topPanel->presetList->comboBox->showPopup(); });
    ok = list != nullptr && writePng (shoot (display, *editor, list), name ("presets")) && ok;
    closeModal (list);

    const Tavori::Lumiker::About::Box<Editor> about (*editor, false);
    pump (1600); // the logo's film strip played through to the finished mark
    ok = writePng (shoot (display, *editor, about.getWindow()), name ("about")) && ok;
    closeModal (about.getWindow());

    editor.reset();
    pump (50);
    return ok;
}

void useScratchHome()
{
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("whirlane-snapshot-home");
    home.deleteRecursively();
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);
}

void installPresets (const juce::String& from)
{
    const juce::File source (juce::File::getCurrentWorkingDirectory().getChildFile (from));
    if (from.isNotEmpty() && source.isDirectory())
        source.copyDirectoryTo (Tavori::Directory::presets (false));
}
} // namespace

int main (int argc, char* argv[])
{
    useScratchHome();
    ignoreBareDisplayErrors();
    juce::ScopedJuceInitialiser_GUI juce;

    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    const auto out = optionValue (arguments, "--out", {});
    if (out.isEmpty())
    {
        std::cerr << "Usage: whirlane-snapshot --out <folder> [--scales 0.7071,1.0,1.5] [--presets <folder>]\n";
        return 2;
    }
    installPresets (optionValue (arguments, "--presets", {}));

    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
    {
        std::cerr << "No display to grab from (run under xvfb-run)\n";
        return 1;
    }

    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (out));
    folder.createDirectory();
    bool ok = true;
    for (const auto& text : juce::StringArray::fromTokens (optionValue (arguments, "--scales", "0.7071,1.0,1.5"), ",", {}))
    {
        const auto scale = text.getFloatValue();
        // The window's own size limits.
        if (scale < 0.7f || scale > 2.0f)
        {
            std::cerr << "Scale " << text << " is outside 0.7 to 2\n";
            ok = false;
            continue;
        }
        ok = renderAll (display, scale, folder) && ok;
    }
    XCloseDisplay (display);
    return ok ? 0 : 1;
}
