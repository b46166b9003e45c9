#pragma once

#include <juce_core/juce_core.h>
#include <Tavori_core/Tavori_core.h>

#include "plugin/EditorLayout.h"

// The editor's settings file (default window size, whether this version's factory presets
// were installed) and the two preset-folder chores the editor performs at start-up and
// before saving. Folders default to the product's own; tests pass their own.
class PluginSettings
{
public:
    int defaultWidth = EditorSize::baseWidth;
    int defaultHeight = EditorSize::baseHeight;
    bool v100Copied = false;

    static juce::File settingsFile();

    void read (const juce::File& file = settingsFile());
    void read (const juce::XmlElement* document);
    bool write (const juce::File& file = settingsFile()) const;

    // Copies the factory presets into the preset folder once per version (always when forced).
    // Only files the user does not have are copied, so an edited preset of the same name
    // survives. A completed copy is recorded in the settings file at once: after a crash, or
    // with a second window open, a later window must not copy again.
    void restoreDefaultPreset (bool force, const juce::File& factory = Tavori::Directory::factoryPresets(),
                               const juce::File& target = Tavori::Directory::presets (false), const juce::File& file = settingsFile());
    static void createPresetFolder (const juce::File& target = Tavori::Directory::presets (false));
};
