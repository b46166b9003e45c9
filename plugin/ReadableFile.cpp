/*
 * Uses stat, which follows symbolic links, to judge a file before it is opened. The checks run in
 * order: missing, directory, other non-regular kinds, then size. The first one that applies gives
 * the message.
 */
#include "plugin/ReadableFile.h"

#include <sys/stat.h>

namespace ReadableFile
{
juce::String problem (const juce::File& file, juce::int64 maxSize)
{
    struct stat info;
    if (stat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return "no such file";
    if (S_ISDIR (info.st_mode))
        return "a directory, not a file";
    if (! S_ISREG (info.st_mode))
        return "not a regular file";
    // A file of exactly maxSize bytes still passes.
    if (info.st_size > maxSize)
        return "too large (over " + juce::File::descriptionOfSizeInBytes (maxSize) + ")";
    return {};
}
} // namespace ReadableFile
