/*
 * Encodes an image as PNG into a file and reports the result on the console.
 */
#include "tools/common/PngFile.h"

#include <iostream>

bool writePng (const juce::Image& image, const juce::File& file)
{
    // FileOutputStream appends to an existing file, so the old one is removed first.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    const bool written = stream.openedOk() && png.writeImageToStream (image, stream);
    if (written)
        std::cout << file.getFullPathName() << " (" << image.getWidth() << " x " << image.getHeight() << ")\n";
    else
        std::cerr << "Cannot write " << file.getFullPathName() << "\n";
    return written;
}
