#include "plugin/Vst3ComponentState.h"

#include <climits>
#include <cstring>
#include <optional>

#include <juce_data_structures/juce_data_structures.h>

namespace Vst3ComponentState
{
namespace
{
struct Bytes
{
    const char* data;
    std::size_t size;

    // Written so no sum can overflow, whatever a damaged field holds.
    bool holds (std::uint64_t offset, std::uint64_t count) const { return offset <= size && count <= size - offset; }
    Bytes from (std::size_t offset) const { return { data + offset, size - offset }; }
    bool tagAt (std::size_t offset, const char* tag) const { return holds (offset, 4) && std::memcmp (data + offset, tag, 4) == 0; }
    std::uint32_t bigEndianAt (std::size_t offset) const { return juce::ByteOrder::bigEndianInt (data + offset); }
    std::uint64_t littleEndian64At (std::size_t offset) const { return juce::ByteOrder::littleEndianInt64 (data + offset); }
};

// Chunk bank: "CcnK", byte count, "FBCh", version, plug-in id, plug-in version, program
// count, current program, 124 reserved bytes, then the chunk's size and the chunk itself.
// The count after "CcnK" and the program fields say nothing about a chunk bank's data and
// are left unread, as they always were.
std::optional<Bytes> chunkInBank (Bytes bank, std::uint32_t pluginId)
{
    constexpr std::size_t versionOffset = 12, idOffset = 16, chunkSizeOffset = 156, headerSize = 160;

    if (! bank.holds (0, headerSize) || ! bank.tagAt (0, "CcnK") || ! bank.tagAt (8, "FBCh"))
        return {};

    const auto version = bank.bigEndianAt (versionOffset);
    if ((version != 1 && version != 2) || bank.bigEndianAt (idOffset) != pluginId)
        return {};

    // The chunk runs to the end of the state: a size that does not reach it exactly is damage.
    if (bank.bigEndianAt (chunkSizeOffset) != bank.size - headerSize)
        return {};
    return bank.from (headerSize);
}

// "VstW", the length of the rest of the header, version 1, the bypass flag; then the bank.
std::optional<Bytes> chunkInVstWBlock (Bytes block, std::uint32_t pluginId)
{
    constexpr std::size_t lengthOffset = 4, versionOffset = 8, minHeaderLength = 8;

    if (! block.holds (0, versionOffset + 4) || ! block.tagAt (0, "VstW") || block.bigEndianAt (versionOffset) != 1)
        return {};

    const std::uint64_t headerLength = block.bigEndianAt (lengthOffset);
    if (headerLength < minHeaderLength || ! block.holds (versionOffset, headerLength))
        return {};
    return chunkInBank (block.from (versionOffset + (std::size_t) headerLength), pluginId);
}

// Some hosts pass a whole VST3 preset file: "VST3", version, 32-byte class id, then the
// 64-bit offset of the chunk list: "List", an entry count and entries of a 4-byte id, a
// 64-bit offset and a 64-bit size, all little-endian. The "Comp" entry is our block.
std::optional<Bytes> chunkInPresetFile (Bytes file, std::uint32_t pluginId)
{
    constexpr std::size_t listOffsetField = 40, headerSize = 48, listHeader = 8, entrySize = 20;

    if (! file.holds (0, headerSize))
        return {};

    const auto listOffset = file.littleEndian64At (listOffsetField);
    if (! file.holds (listOffset, listHeader) || ! file.tagAt ((std::size_t) listOffset, "List"))
        return {};

    const std::uint64_t entries = juce::ByteOrder::littleEndianInt (file.data + listOffset + 4);
    for (std::uint64_t index = 0; index < entries; ++index)
    {
        const auto entry = listOffset + listHeader + index * entrySize;
        if (! file.holds (entry, entrySize))
            return {};

        if (file.tagAt ((std::size_t) entry, "Comp"))
        {
            const auto offset = file.littleEndian64At ((std::size_t) entry + 4);
            const auto size = file.littleEndian64At ((std::size_t) entry + 12);
            if (! file.holds (offset, size))
                return {};
            return chunkInVstWBlock ({ file.data + offset, (std::size_t) size }, pluginId);
        }
    }
    return {};
}

std::optional<Bytes> unframe (Bytes state, std::uint32_t pluginId)
{
    if (state.tagAt (0, "VstW"))
        return chunkInVstWBlock (state, pluginId);
    if (state.tagAt (0, "CcnK"))
        return chunkInBank (state, pluginId);
    if (state.tagAt (0, "VST3"))
        return chunkInPresetFile (state, pluginId);
    return state;
}

//==============================================================================
constexpr char privateDataMagic[] = "JUCEPrivateData";
constexpr std::size_t privateMagicSize = sizeof (privateDataMagic) - 1;

// Behind the processor's bytes: eight zero bytes, the private data, its size as a 64-bit
// little-endian int, then the magic text.
struct Split
{
    Bytes processor;
    Bytes privateData;
};

std::optional<Split> splitPrivateData (Bytes chunk)
{
    constexpr std::size_t sizeField = 8, separator = 8;

    if (! chunk.holds (0, privateMagicSize + sizeField)
        || std::memcmp (chunk.data + chunk.size - privateMagicSize, privateDataMagic, privateMagicSize) != 0)
        return Split { chunk, { chunk.data, 0 } };

    const auto sizeAt = chunk.size - privateMagicSize - sizeField;
    const auto privateSize = chunk.littleEndian64At (sizeAt);
    if (privateSize > sizeAt || sizeAt - privateSize < separator)
        return {};

    const auto privateAt = sizeAt - (std::size_t) privateSize;
    return Split { { chunk.data, privateAt - separator }, { chunk.data + privateAt, (std::size_t) privateSize } };
}

// JUCE's private data is a value tree whose reader trusts the counts in it, so only the
// exact bytes JUCE writes for its one property are read.
std::optional<bool> bypassIn (Bytes privateData)
{
    for (const bool bypassed : { false, true })
    {
        juce::ValueTree tree (privateDataMagic);
        tree.setProperty ("Bypass", bypassed, nullptr);
        juce::MemoryOutputStream expected;
        tree.writeToStream (expected);

        if (expected.getDataSize() == privateData.size && std::memcmp (expected.getData(), privateData.data, privateData.size) == 0)
            return bypassed;
    }
    return {};
}
} // namespace

bool read (const void* data, std::size_t size, std::uint32_t pluginId, const Receiver& receiver)
{
    if (data == nullptr || size > (std::size_t) INT_MAX)
        return false;

    const auto chunk = unframe ({ static_cast<const char*> (data), size }, pluginId);
    const auto split = chunk ? splitPrivateData (*chunk) : std::nullopt;
    if (! split)
        return false;

    // Private data of a layout we do not know (a newer writer's) is passed over.
    if (const auto bypassed = bypassIn (split->privateData))
        receiver.setHostBypass (*bypassed);
    if (split->processor.size > 0)
        receiver.setProcessorState (split->processor.data, (int) split->processor.size);
    return true;
}
} // namespace Vst3ComponentState
