/*
 * Reads and rewrites the VST3 host document: hostDocument parses the copyXmlToBinary block,
 * componentBytes decodes the IComponent element's base64 text, and withComponentBytes writes new
 * bytes back and re-encodes the whole document. envelopeOffset and envelopeSize locate the
 * plug-in's envelope inside those bytes; envelope cuts it out, and withChunk replaces it and
 * patches the two size fields of the frame around it.
 */
#include "tests/support/Vst3Document.h"

namespace Vst3Document
{
std::unique_ptr<juce::XmlElement> hostDocument (const juce::MemoryBlock& state)
{
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
}

juce::MemoryBlock componentBytes (const juce::MemoryBlock& state)
{
    juce::MemoryBlock bytes;
    // A state that is not a host document, or that lacks an IComponent element, gives empty bytes.
    if (auto document = hostDocument (state))
        if (auto* component = document->getChildByName ("IComponent"))
            bytes.fromBase64Encoding (component->getAllSubText());
    return bytes;
}

juce::MemoryBlock withComponentBytes (const juce::MemoryBlock& state, const juce::MemoryBlock& bytes)
{
    auto document = hostDocument (state);
    auto* component = document->getChildByName ("IComponent");
    component->deleteAllTextElements();
    component->addTextElement (bytes.toBase64Encoding());

    juce::MemoryBlock changed;
    juce::AudioProcessor::copyXmlToBinary (*document, changed);
    return changed;
}

namespace
{
// The first int of a copyXmlToBinary envelope, read little-endian.
constexpr juce::uint32 envelopeMagic = 0x21324356;

// Its magic, its text size, the text and a terminating zero.
size_t envelopeSize (const juce::MemoryBlock& bytes, int offset)
{
    // A text size of 100 gives 8 + 100 + 1 = 109 bytes.
    return 8 + (size_t) juce::ByteOrder::littleEndianInt (bytes.begin() + offset + 4) + 1;
}
} // namespace

int envelopeOffset (const juce::MemoryBlock& bytes)
{
    // The first offset holding the magic with room for the size field after it wins.
    for (size_t i = 0; i + 8 <= bytes.getSize(); ++i)
        if (juce::ByteOrder::littleEndianInt (bytes.begin() + i) == envelopeMagic)
            return (int) i;
    return -1;
}

juce::MemoryBlock envelope (const juce::MemoryBlock& state)
{
    const auto bytes = componentBytes (state);
    const int offset = envelopeOffset (bytes);
    if (offset < 0)
        return {};
    // Clamped so that a size field larger than the bytes left cannot carry the copy past the end.
    const auto size = juce::jmin (bytes.getSize() - (size_t) offset, envelopeSize (bytes, offset));
    return { bytes.begin() + offset, size };
}

namespace
{
void writeBigEndian (juce::MemoryBlock& bytes, int offset, size_t value)
{
    const auto big = juce::ByteOrder::swapIfLittleEndian ((juce::uint32) value);
    bytes.copyFrom (&big, offset, sizeof (big));
}
} // namespace

juce::MemoryBlock withChunk (const juce::MemoryBlock& state, const void* chunk, size_t chunkSize)
{
    const auto bytes = componentBytes (state);
    const int offset = envelopeOffset (bytes);
    const auto after = (size_t) offset + envelopeSize (bytes, offset);

    juce::MemoryBlock framed (bytes.begin(), (size_t) offset);
    framed.append (chunk, chunkSize);
    framed.append (bytes.begin() + after, bytes.getSize() - after);

    // The bank's byte count starts after its first two ints; its chunk size covers the
    // plug-in data and the private data behind it.
    constexpr int bankStart = 16, bankHeader = 160;
    const auto chunkData = framed.getSize() - (size_t) offset;
    // Example: a 100-byte chunk with 40 bytes of private data behind it gives chunkData 140, a
    // bank count of 160 - 8 + 140 = 292 at byte 20, and 140 in the int just before the chunk.
    writeBigEndian (framed, bankStart + 4, bankHeader - 8 + chunkData);
    writeBigEndian (framed, offset - 4, chunkData);
    return withComponentBytes (state, framed);
}
} // namespace Vst3Document
