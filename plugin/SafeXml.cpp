#include "plugin/SafeXml.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>

#include <pugixml.hpp>

#include "plugin/ReadableFile.h"

namespace
{
constexpr juce::uint32 binaryMagic = 0x21324356;
constexpr char byteOrderMark[] = "\xEF\xBB\xBF";
// Our elements have at most five; JUCE's attribute lookup is linear, so a bound keeps a
// hostile start tag from costing quadratic time.
constexpr int maxAttributes = 64;

// XML allows no control characters but tab, line feed and carriage return. A NUL would also
// end the text early for every C string reader on the way.
bool hasOnlyXmlCharacters (const char* text, size_t size)
{
    return std::none_of (text, text + size, [] (char c) {
        const auto byte = static_cast<unsigned char> (c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
    });
}

// pugixml writes character references out as UTF-8 of its own, which may name no character
// (&#x110000;), so every string is checked again before JUCE reads it.
std::optional<juce::String> toJuceString (const char* text)
{
    if (! juce::CharPointer_UTF8::isValidString (text, INT_MAX))
        return {};
    return juce::String::fromUTF8 (text);
}

std::optional<juce::String> toXmlName (const char* text)
{
    auto name = toJuceString (text);
    if (! name || ! juce::XmlElement::isValidXmlName (*name))
        return {};
    return name;
}

bool copyAttributes (const pugi::xml_node& from, juce::XmlElement& to)
{
    int count = 0;
    for (auto attribute = from.first_attribute(); attribute; attribute = attribute.next_attribute())
    {
        const auto name = toXmlName (attribute.name());
        const auto value = toJuceString (attribute.value());
        // Our readers take attributes by position, so a repeated name is not quietly merged.
        if (++count > maxAttributes || ! name || ! value || to.hasAttribute (*name))
            return false;
        to.setAttribute (*name, *value);
    }
    return true;
}

// The JUCE tree of one element at the given depth (the root is at 1), or nothing when it or
// anything inside it cannot be carried over faithfully. Children are taken last to first
// and prepended, because appending to a JUCE element walks all its children.
std::unique_ptr<juce::XmlElement> toJuceElement (const pugi::xml_node& node, int depth)
{
    const auto name = toXmlName (node.name());
    if (depth > SafeXml::maxDepth || ! name)
        return {};

    auto element = std::make_unique<juce::XmlElement> (*name);
    if (! copyAttributes (node, *element))
        return {};

    for (auto child = node.last_child(); child; child = child.previous_sibling())
    {
        std::unique_ptr<juce::XmlElement> converted;
        if (child.type() == pugi::node_element)
            converted = toJuceElement (child, depth + 1);
        else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            if (const auto text = toJuceString (child.value()))
                converted.reset (juce::XmlElement::createTextElement (*text));

        if (converted == nullptr)
            return {};
        element->prependChildElement (converted.release());
    }
    return element;
}

std::unique_ptr<juce::XmlElement> parseDocument (const char* text, size_t size)
{
    // Whitespace between elements is dropped and line ends are normalised, as JUCE's parser
    // does; comments and processing instructions are skipped. Only the predefined and
    // numeric entities are expanded, never declared ones.
    constexpr auto options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_doctype;

    pugi::xml_document document;
    if (document.load_buffer (text, size, options, pugi::encoding_utf8).status != pugi::status_ok)
        return {};

    // None of our documents declares a DTD.
    for (auto node = document.first_child(); node; node = node.next_sibling())
        if (node.type() == pugi::node_doctype)
            return {};

    const auto root = document.find_child ([] (const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    return root ? toJuceElement (root, 1) : nullptr;
}
} // namespace

// Checks what the parsers downstream take for granted: no control characters or NULs,
// valid UTF-8 (JUCE walks past the end of a string that ends inside a multi-byte sequence),
// and a size far above any document of ours.
std::unique_ptr<juce::XmlElement> SafeXml::parseBytes (const void* data, size_t size)
{
    auto* text = static_cast<const char*> (data);
    if (text == nullptr)
        return {};
    if (size >= 3 && std::memcmp (text, byteOrderMark, 3) == 0)
    {
        text += 3;
        size -= 3;
    }

    if (size == 0 || size > (size_t) maxFileSize || ! hasOnlyXmlCharacters (text, size)
        || ! juce::CharPointer_UTF8::isValidString (text, (int) size))
        return {};
    return parseDocument (text, size);
}

std::unique_ptr<juce::XmlElement> SafeXml::parse (const juce::String& text)
{
    return parseBytes (text.toRawUTF8(), text.getNumBytesAsUTF8());
}

std::unique_ptr<juce::XmlElement> SafeXml::parseFile (const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (ReadableFile::problem (file, maxFileSize).isNotEmpty() || ! file.loadFileAsData (bytes))
        return {};
    return parseBytes (bytes.getData(), bytes.getSize());
}

std::unique_ptr<juce::XmlElement> SafeXml::fromBinary (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != binaryMagic)
        return {};

    const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));
    if (length <= 0)
        return {};

    // The text ends at the NUL the writer puts after it, as JUCE's own reader takes it.
    const auto* text = static_cast<const char*> (data) + 8;
    return parseBytes (text, strnlen (text, (size_t) juce::jmin (sizeInBytes - 8, length)));
}

bool SafeXml::writeFile (const juce::XmlElement& document, const juce::File& file)
{
    const auto text = document.toString();
    const auto bytes = text.toUTF8();
    const auto size = (juce::int64) bytes.sizeInBytes() - 1;

    juce::TemporaryFile temporary (file);
    {
        juce::FileOutputStream out (temporary.getFile());
        if (! out.openedOk() || ! out.write (bytes.getAddress(), (size_t) size))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    // A short write is not always reported as an error: check what actually landed.
    if (temporary.getFile().getSize() != size)
        return false;
    return temporary.overwriteTargetFileWithTemporary();
}
