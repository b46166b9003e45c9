#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

// The document JUCE's VST3 host saves for a plug-in: the component's chunk, base64 in the
// host's own XML. JUCE's VST3 wrapper frames the plug-in's block (a copyXmlToBinary
// envelope) in that chunk: a VST2-style bank header before it, its private data after it.
namespace Vst3Document
{
std::unique_ptr<juce::XmlElement> hostDocument (const juce::MemoryBlock& state);
juce::MemoryBlock componentBytes (const juce::MemoryBlock& state);
juce::MemoryBlock withComponentBytes (const juce::MemoryBlock& state, const juce::MemoryBlock& bytes);

// Where the plug-in's envelope starts in the component's bytes, or -1.
int envelopeOffset (const juce::MemoryBlock& bytes);
// The plug-in's envelope alone; empty when the state holds none.
juce::MemoryBlock envelope (const juce::MemoryBlock& state);
// The state with `chunk` where the plug-in's envelope was, framed as the wrapper frames it.
juce::MemoryBlock withChunk (const juce::MemoryBlock& state, const void* chunk, size_t chunkSize);
} // namespace Vst3Document
