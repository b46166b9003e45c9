/*
 * Loads and saves the editor's settings as a small XML document, and copies the factory presets
 * into the user's preset folder. The default window size is kept in a "PluginProperties" element
 * and the v100Copied flag in a "PresetProperties" element. read resets both fields to their
 * defaults before looking at the document, so a missing or unreadable file gives the base size and
 * a cleared flag. restoreDefaultPreset relies on write to record a finished versioned copy
 * straight away.
 */
#include "plugin/PluginSettings.h"

#include "plugin/SafeXml.h"

juce::File PluginSettings::settingsFile()
{
    return Tavori::Directory::settings.getChildFile (juce::String (Tavori::projectName) + ".setting");
}

void PluginSettings::read (const juce::File& file)
{
    read (SafeXml::parseFile (file).get());
}

void PluginSettings::read (const juce::XmlElement* document)
{
    v100Copied = false;
    defaultWidth = EditorSize::baseWidth;
    defaultHeight = EditorSize::baseHeight;

    // A null document, as parseFile gives for a missing, oversized or malformed file, keeps the
    // defaults just set.
    if (document == nullptr)
        return;

    // A size no window can have is brought into the window's limits.
    if (auto* plugin = document->getChildByName ("PluginProperties"))
    {
        using namespace EditorSize;
        defaultWidth = juce::jlimit (minWidth, maxWidth, plugin->getIntAttribute ("defaultWidth", baseWidth));
        defaultHeight = juce::jlimit (minHeight, maxHeight, plugin->getIntAttribute ("defaultHeight", baseHeight));
    }

    if (auto* presets = document->getChildByName ("PresetProperties"))
        v100Copied = presets->getBoolAttribute ("v100Copied", false);
}

bool PluginSettings::write (const juce::File& file) const
{
    // JUCE's create also makes the parent folder, which the temporary file written beside the
    // target needs.
    file.create();

    juce::XmlElement document ("tavoriPluginProperty");
    auto* plugin = document.createNewChildElement ("PluginProperties");
    plugin->setAttribute ("defaultWidth", defaultWidth);
    plugin->setAttribute ("defaultHeight", defaultHeight);
    document.createNewChildElement ("PresetProperties")->setAttribute ("v100Copied", v100Copied ? "true" : "false");
    return SafeXml::writeFile (document, file);
}

namespace
{
// Copies every file of source that target lacks; what is there already stays untouched.
bool copyMissingFiles (const juce::File& source, const juce::File& target)
{
    if (! target.createDirectory())
        return false;

    bool complete = true;
    for (const auto& entry : juce::RangedDirectoryIterator (source, true, "*", juce::File::findFiles))
    {
        const auto destination = target.getChildFile (entry.getFile().getRelativePathFrom (source));
        if (destination.exists())
            continue;
        // Because of the order of the && terms, a folder that cannot be made skips the copy. Once
        // any file fails, complete stays false, while the loop still copies the rest.
        complete = destination.getParentDirectory().createDirectory() && entry.getFile().copyFileTo (destination) && complete;
    }
    return complete;
}
} // namespace

void PluginSettings::restoreDefaultPreset (bool force, const juce::File& factory, const juce::File& target, const juce::File& file)
{
    // Forcing clears the flag so the copy runs again; otherwise an earlier completed copy ends the
    // call here.
    if (force)
        v100Copied = false;
    else if (v100Copied)
        return;

    const auto versioned = Tavori::Directory::thisVersionsFactoryPresets (factory);
    // The flag becomes true only when every missing file was copied, so a partial copy is retried
    // at the next call.
    if (versioned.isDirectory())
        v100Copied = copyMissingFiles (versioned, target);

    if (v100Copied)
    {
        write (file);
        return;
    }

    const auto fallback = Tavori::Directory::everyVersionsFactoryPresets (factory);
    // The fallback set is copied only when forced or when the user has no preset folder yet. Its
    // result is not recorded, so the flag stays false and later calls try the versioned set again.
    if ((force || ! target.isDirectory()) && fallback.isDirectory())
        copyMissingFiles (fallback, target);
}

void PluginSettings::createPresetFolder (const juce::File& target)
{
    if (! target.isDirectory())
        target.createDirectory();
}
