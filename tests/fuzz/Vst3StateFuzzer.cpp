#include <cstdlib>
#include <cstring>
#include <vector>

#include <juce_events/juce_events.h>

#include "plugin/Vst3ComponentState.h"
#include "tests/fuzz/StateFuzzTarget.h"

// A whole component state as a host restores it into the VST3 build: the same frame
// reader the bundle's VST3 client uses, then the processor's host-state reader (selector 0
// of the reader target) on what the frame hands on.
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    static juce::ScopedJuceInitialiser_GUI juce;
    static const auto pluginId = juce::ByteOrder::bigEndianInt (WHIRLANE_PLUGIN_CODE);

    bool inRange = true;
    const Vst3ComponentState::Receiver receiver {
        [&inRange] (const void* state, int stateSize) {
            std::vector<std::uint8_t> input (1 + (std::size_t) stateSize, 0);
            std::memcpy (input.data() + 1, state, (std::size_t) stateSize);
            inRange = runStateFuzzInput (input.data(), input.size());
        },
        [] (bool) {},
    };
    Vst3ComponentState::read (data, size, pluginId, receiver);

    if (! inRange)
        std::abort();
    return 0;
}
