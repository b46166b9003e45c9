#pragma once

#include <cstdint>

#include <juce_audio_processors/juce_audio_processors.h>

// What the LV2 bundle's Turtle files say of the parameters and the factory presets; JUCE's
// LV2 client writes the rest of them when the bundle is built.
namespace Lv2Turtle
{
// The parameters' input control ports, numbered from firstPortIndex, as further entries of
// the plug-in's lv2:port list: each as " , [ ... ]".
void writeControlPorts (juce::OutputStream& out, juce::AudioProcessor& processor, uint32_t firstPortIndex);

// For manifest.ttl: each factory preset by name, its port values in presets.ttl.
void writePresetDeclarations (juce::OutputStream& out, const juce::String& pluginUri);

// presets.ttl: the factory presets' port values.
void writePresets (juce::OutputStream& out, const juce::String& pluginUri);

// A Turtle number that reads back as the same float.
juce::String number (float value);
} // namespace Lv2Turtle
