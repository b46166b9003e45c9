#pragma once

#include <juce_core/juce_core.h>

// The folders a preset can be named from instead of given by path: the user's preset folder
// first, then the factory presets of this version, then those for every version. A name
// found in an earlier folder hides the same name in a later one, as it does in the editor.
class PresetFolders
{
public:
    explicit PresetFolders (juce::Array<juce::File> searchOrder);

    // The product's own folders, as the plug-in finds them on this machine.
    static PresetFolders forThisMachine();

    // The preset of that name (with or without its extension); a non-existent file when none.
    juce::File find (const juce::String& name) const;
    // Every preset that a name finds, in search order, sorted by name within each folder.
    juce::Array<juce::File> all() const;
    const juce::Array<juce::File>& places() const { return folders; }

private:
    juce::Array<juce::File> folders;
};
