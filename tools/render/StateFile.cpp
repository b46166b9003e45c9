/*
 * Reads a saved state file whole after a size and readability check, and writes a new one through
 * a temporary file that replaces the target only on commit. The constructor opens the temporary
 * stream, write appends bytes to it, and commit flushes, closes and moves it over the target.
 * Every failure throws RenderError naming the path.
 */
#include "tools/render/StateFile.h"

#include "plugin/ReadableFile.h"
#include "tools/render/RenderError.h"

juce::MemoryBlock StateFile::load (const juce::File& file)
{
    // Prefixes each load error with the option name and the full path, so the message says which
    // file failed.
    const auto problem = [&file] (const juce::String& what) { return RenderError ("--state " + file.getFullPathName() + ": " + what); };
    if (const auto reason = ReadableFile::problem (file, maxSize); reason.isNotEmpty())
        throw problem (reason);

    juce::MemoryBlock state;
    juce::FileInputStream stream (file);
    // A short read, where the bytes read differ from the size on disk, fails just like a stream
    // that did not open.
    if (! stream.openedOk() || stream.readIntoMemoryBlock (state) != (size_t) file.getSize())
        throw problem ("cannot read the file");
    if (state.isEmpty())
        throw problem ("the file is empty");
    return state;
}

StateFile::StateFile (const juce::File& targetFile) : target (targetFile), temporary (targetFile)
{
    // Checked before opening so that a missing directory gets its own message instead of the
    // generic one.
    if (! target.getParentDirectory().isDirectory())
        throw RenderError (cannotWrite() + " (no such directory)");

    stream = temporary.getFile().createOutputStream();
    if (stream == nullptr || ! stream->openedOk())
        throw RenderError (cannotWrite());
}

void StateFile::write (const juce::MemoryBlock& state)
{
    if (! stream->write (state.getData(), state.getSize()))
        throw RenderError (cannotWrite());
}

void StateFile::commit()
{
    stream->flush();
    // The status is taken before reset() closes the stream, and the stream is closed before the
    // temporary file is moved over the target.
    const bool written = stream->getStatus().wasOk();
    stream.reset();
    if (! written || ! temporary.overwriteTargetFileWithTemporary())
        throw RenderError (cannotWrite());
}

juce::String StateFile::cannotWrite() const
{
    return "cannot write state file: " + target.getFullPathName();
}
