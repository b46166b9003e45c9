#pragma once

#include <juce_core/juce_core.h>

// Reads and writes the XML of presets, state and settings. What we read comes from hosts and
// disks and may be anything, so it never reaches JUCE's own parser, which can loop forever or
// read past the end of damaged text: a parser built for untrusted input (pugixml) reads it,
// and the result is handed on as a juce::XmlElement tree. Deeper nesting than any of our
// documents has is refused, because JUCE walks its trees recursively.
class SafeXml
{
public:
    static constexpr int maxDepth = 32;
    static constexpr juce::int64 maxFileSize = 16 * 1024 * 1024;

    static std::unique_ptr<juce::XmlElement> parse (const juce::String& text);
    // A UTF-8 byte-order mark at the start (many text editors write one) is skipped.
    static std::unique_ptr<juce::XmlElement> parseBytes (const void* data, size_t size);
    static std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file);
    // Unpacks JUCE's binary state envelope (as written by AudioProcessor::copyXmlToBinary).
    static std::unique_ptr<juce::XmlElement> fromBinary (const void* data, int sizeInBytes);

    // Writes the document (JUCE's default text format) to a temporary file beside the target
    // and replaces the target only when every byte reached the disk, so a failed or short
    // write leaves the previous file as it was.
    static bool writeFile (const juce::XmlElement& document, const juce::File& file);
};
