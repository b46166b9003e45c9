#pragma once

// Where presets, settings, factory presets and manuals live. The roots are the user's music
// folder and the machine-wide folder: "/Library/Application Support/Tavori" on macOS; on
// Linux "tavori" in the shared data folders (/usr/local/share, /usr/share, or
// XDG_DATA_DIRS), then "/opt/Application Support/Tavori". Each machine-wide entry comes from
// the first of these roots that has it. The same names sit below them on every platform.
// Built once when the plug-in is loaded.
namespace Tavori::Directory
{
extern const juce::File user;
extern const juce::File common;
extern const juce::File userManual;
extern const juce::File defaultPresets;
extern const juce::File settings;
extern const juce::File userPresets;

juce::File presets (bool keepSpaces);
juce::File defaultPreset (const juce::String& extension, bool keepSpaces);
// The product's machine-wide factory presets, one sub-folder per version and "All".
juce::File factoryPresets();
// factory's sub-folder for this version, and the one for every version.
juce::File thisVersionsFactoryPresets (const juce::File& factory);
juce::File everyVersionsFactoryPresets (const juce::File& factory);

// The absolute folders of a colon-separated search path, or the usual shared data folders
// when it names none.
juce::Array<juce::File> dataFolders (const juce::String& searchPath);
// name in the first root where it is a folder, otherwise in the first root.
juce::File firstFolder (const juce::Array<juce::File>& roots, const juce::String& name);
} // namespace Tavori::Directory
