/*
 * Loads a preset file into its version and its list of property and value pairs. It throws a
 * RenderError naming the --preset path at the first check that fails: size and readability, XML
 * safety, parsing, root tag, Properties element, product.
 */
#include "tools/PresetFile.h"

#include "plugin/SafeXml.h"
#include "tools/ReadableFile.h"

PresetFile::PresetFile (const juce::File& file) : path (file.getFullPathName())
{
    const auto document = juce::parseXML (readText (file));
    if (document == nullptr)
        throw problem ("not an XML file");
    if (! document->hasTagName ("tavoriPatch"))
        throw problem ("not a Lumiker Whirlane preset (the root element is \"" + document->getTagName() + "\")");

    const auto* properties = document->getChildByName ("Properties");
    if (properties == nullptr)
        throw problem ("not a Lumiker Whirlane preset (no Properties element)");
    // The product is named by position, so a renamed attribute still identifies it.
    if (properties->getAttributeValue (0) != productId)
        throw problem ("not a Lumiker Whirlane preset (it is for \"" + properties->getAttributeValue (0) + "\")");

    version = properties->getStringAttribute ("presetVersion");
    for (const auto* value : properties->getChildWithTagNameIterator ("Value"))
        entries.push_back ({ value->getStringAttribute ("property"), value->getAllSubText().trim() });
}

juce::String PresetFile::readText (const juce::File& file) const
{
    // ReadableFile::problem gives an empty reason for a file it accepts within maxSize.
    if (const auto reason = ReadableFile::problem (file, maxSize); reason.isNotEmpty())
        throw problem (reason);

    juce::FileInputStream stream (file);
    if (! stream.openedOk())
        throw problem ("cannot read the file");
    const auto text = stream.readEntireStreamAsString();
    // Checked on the raw text before parsing, so a document refused here never reaches parseXML.
    if (! SafeXml::isAcceptable (text))
        throw problem ("not a Lumiker Whirlane preset (a DTD or nesting too deep)");
    return text;
}

RenderError PresetFile::problem (const juce::String& what) const
{
    return RenderError ("--preset " + path + ": " + what);
}
