#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include "plugin/Vst3ComponentState.h"

// The VST3 frame reader on its own, given copies of exactly the bytes under test: a read
// one byte past them is caught when AddressSanitizer runs this (the bundle's client keeps a
// restored state in a larger block, which hides such a read).

namespace
{
const auto pluginId = juce::ByteOrder::bigEndianInt (WHIRLANE_PLUGIN_CODE);

// The frames the VST3 build writes, as the fuzzer's corpus keeps them.
std::vector<char> frame (const char* name)
{
    juce::MemoryBlock bytes;
    juce::File (WHIRLANE_VST3_CORPUS).getChildFile (name).loadFileAsData (bytes);
    return { bytes.begin(), bytes.end() };
}

// Reads a heap copy of exactly the first `length` bytes. Whatever the reader hands on must
// lie inside the copy; returns whether it accepted the frame.
bool readCopy (const std::vector<char>& bytes, std::size_t length)
{
    const std::vector<char> copy (bytes.begin(), bytes.begin() + (std::ptrdiff_t) length);
    const char* const begin = copy.data();
    const char* const end = begin + copy.size();
    const Vst3ComponentState::Receiver receiver {
        [begin, end] (const void* state, int size) {
            const auto* from = static_cast<const char*> (state);
            EXPECT_TRUE (size > 0 && from >= begin && from + size <= end) << "handed on bytes outside the state";
        },
        [] (bool) {},
    };
    return Vst3ComponentState::read (copy.data(), copy.size(), pluginId, receiver);
}

void putBigEndian32 (std::vector<char>& bytes, std::size_t at, std::uint64_t value)
{
    const auto field = juce::ByteOrder::swapIfLittleEndian ((juce::uint32) value);
    std::memcpy (bytes.data() + at, &field, 4);
}

void putLittleEndian64 (std::vector<char>& bytes, std::size_t at, std::uint64_t value)
{
    const auto field = juce::ByteOrder::swapIfBigEndian ((juce::uint64) value);
    std::memcpy (bytes.data() + at, &field, 8);
}

std::size_t find (const std::vector<char>& bytes, const char* tag, std::size_t from = 0)
{
    for (std::size_t at = from; at + 4 <= bytes.size(); ++at)
        if (std::memcmp (bytes.data() + at, tag, 4) == 0)
            return at;
    return bytes.size();
}
} // namespace

TEST (Vst3ComponentStateReader, IntactFramesAreRead)
{
    for (const char* name : { "plain", "block", "bank-only", "preset-file" })
    {
        const auto bytes = frame (name);
        ASSERT_FALSE (bytes.empty()) << name;
        EXPECT_TRUE (readCopy (bytes, bytes.size())) << name;
    }
}

// Cut through the headers and within the last bytes: a frame with lengths in its header is
// refused once its tag is there (three bytes are no frame, just a short bare state); the bare
// processor state is handed on as far as it goes.
TEST (Vst3ComponentStateReader, CutsAreRefusedWithoutReadingPastThem)
{
    for (const char* name : { "plain", "block", "bank-only", "preset-file" })
    {
        const auto bytes = frame (name);
        const bool framed = std::strcmp (name, "plain") != 0;
        for (std::size_t length = 0; length < bytes.size(); ++length)
        {
            if (length > 256 && length < bytes.size() - 64)
                continue;
            const bool accepted = readCopy (bytes, length);
            if (framed && length >= 4)
            {
                EXPECT_FALSE (accepted) << name << " cut to " << length;
            }
        }
    }
}

// Every length a frame's header gives, set to point from a few bytes short of the end to a
// few bytes past it. Past the end the frame is refused; short of it, nothing is read outside.
TEST (Vst3ComponentStateReader, HeaderLengthsNearTheEndStayInside)
{
    struct Field
    {
        const char* frameName;
        const char* what;
        std::function<std::size_t (const std::vector<char>&)> offset;
        bool bigEndian32; // otherwise little-endian 64-bit
        // The largest value that still ends inside the bytes.
        std::function<std::uint64_t (const std::vector<char>&)> lastInside;
    };
    const auto privateSizeAt = [] (const std::vector<char>& b) { return b.size() - 15 - 8; };
    const auto compEntry = [] (const std::vector<char>& b) { return find (b, "Comp", find (b, "List")); };
    const auto readLittleEndian64 = [] (const std::vector<char>& b, std::size_t at) {
        return (std::uint64_t) juce::ByteOrder::littleEndianInt64 (b.data() + at);
    };
    const Field fields[] = {
        { "block", "VstW header length", [] (auto&) { return 4; }, true, [] (auto& b) { return b.size() - 8; } },
        { "block", "bank chunk size", [] (auto&) { return 16 + 156; }, true, [] (auto& b) { return b.size() - 16 - 160; } },
        { "bank-only", "bank chunk size", [] (auto&) { return 156; }, true, [] (auto& b) { return b.size() - 160; } },
        { "preset-file", "chunk list offset", [] (auto&) { return 40; }, false, [] (auto& b) { return b.size() - 8; } },
        { "preset-file", "component chunk size", [=] (auto& b) { return compEntry (b) + 12; }, false,
          [=] (auto& b) { return b.size() - readLittleEndian64 (b, compEntry (b) + 4); } },
        { "preset-file", "component chunk offset", [=] (auto& b) { return compEntry (b) + 4; }, false,
          [=] (auto& b) { return b.size() - readLittleEndian64 (b, compEntry (b) + 12); } },
        { "plain", "private data size", privateSizeAt, false, privateSizeAt },
    };

    for (const auto& field : fields)
        for (int delta = -3; delta <= 8; ++delta)
        {
            auto bytes = frame (field.frameName);
            ASSERT_LT (field.offset (bytes), bytes.size()) << field.what;
            const auto value = field.lastInside (bytes) + (std::uint64_t) (std::int64_t) delta;
            if (field.bigEndian32)
                putBigEndian32 (bytes, field.offset (bytes), value);
            else
                putLittleEndian64 (bytes, field.offset (bytes), value);

            const bool accepted = readCopy (bytes, bytes.size());
            if (delta > 0)
            {
                EXPECT_FALSE (accepted) << field.frameName << ": " << field.what << " " << delta << " past the end";
            }
        }
}
