#pragma once

#include <juce_core/juce_core.h>

// A file is read only when it is a regular file of a plausible size: a FIFO or a device
// would keep the reader reading (or waiting) forever.
namespace ReadableFile
{
// What is wrong with reading the file, or an empty string when nothing is.
juce::String problem (const juce::File& file, juce::int64 maxSize);
} // namespace ReadableFile
