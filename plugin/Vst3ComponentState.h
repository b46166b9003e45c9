#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// The state a VST3 host hands back to our component, as the VST3 build frames it: the
// VST2-compatible block ("VstW" header, then a "CcnK"/"FBCh" chunk bank) around the
// processor's data, or a VST3 preset file holding that block, or the processor's data on
// its own; then JUCE's private data (the host bypass) behind the processor's bytes.
// Project files get damaged, so every length is checked against the bytes there before
// it is used, and a damaged frame is refused with nothing of it applied.
namespace Vst3ComponentState
{
struct Receiver
{
    std::function<void (const void* data, int size)> setProcessorState;
    std::function<void (bool bypassed)> setHostBypass;
};

// False when the frame was refused. `pluginId` is the id the bank header must carry.
bool read (const void* data, std::size_t size, std::uint32_t pluginId, const Receiver& receiver);
} // namespace Vst3ComponentState
