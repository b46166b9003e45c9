/*
 * Reads a preset file within a size limit and parses it with the safe XML parser. It checks the
 * root tag, the Properties element and that element's first attribute against the product id. It
 * then collects each Value element's property name and trimmed text, in file order. Every error
 * goes through problem, which adds the option and path in front.
 */
#include "tools/render/PresetFile.h"

#include "plugin/SafeXml.h"
#include "plugin/ReadableFile.h"

PresetFile::PresetFile (const juce::File& file) : path (file.getFullPathName())
{
    const auto bytes = readBytes (file);
    const auto document = SafeXml::parseBytes (bytes.getData(), bytes.getSize());
    if (document == nullptr)
        throw problem ("not an XML file, or not one that can be read safely");
    if (! document->hasTagName ("tavoriPatch"))
        throw problem ("not a Lumiker Whirlane preset (the root element is \"" + document->getTagName() + "\")");

    const auto* properties = document->getChildByName ("Properties");
    if (properties == nullptr)
        throw problem ("not a Lumiker Whirlane preset (no Properties element)");
    // The product is named by position, so a renamed attribute still identifies it.
    if (properties->getAttributeValue (0) != productId)
        throw problem ("not a Lumiker Whirlane preset (it is for \"" + properties->getAttributeValue (0) + "\")");

    version = properties->getStringAttribute ("presetVersion");
    // Repeated names are kept as separate entries, since no lookup happens here.
    for (const auto* value : properties->getChildWithTagNameIterator ("Value"))
        entries.push_back ({ value->getStringAttribute ("property"), value->getAllSubText().trim() });
}

juce::MemoryBlock PresetFile::readBytes (const juce::File& file) const
{
    if (const auto reason = ReadableFile::problem (file, maxSize); reason.isNotEmpty())
        throw problem (reason);

    juce::FileInputStream stream (file);
    if (! stream.openedOk())
        throw problem ("cannot read the file");
    juce::MemoryBlock bytes;
    // The size check above limits how much is read into memory.
    stream.readIntoMemoryBlock (bytes);
    return bytes;
}

RenderError PresetFile::problem (const juce::String& what) const
{
    return RenderError ("--preset " + path + ": " + what);
}
