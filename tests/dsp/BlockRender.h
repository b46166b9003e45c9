#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "dsp/Whirlane.h"

// A parameter set between blocks (setParameter then calcParameter, as the processor does),
// at the first block boundary at or after the given time.
struct Change
{
    double seconds;
    int index;
    float value;
};

// Runs length frames through the module in place, in blocks of blockLength, applying each
// change at its block boundary. Without a right channel, the mono path.
inline void processInBlocks (Whirlane& module, float rate, int blockLength, const std::vector<Change>& changes, float* left, float* right,
                             int length)
{
    std::vector<bool> applied (changes.size(), false);
    for (int start = 0; start < length; start += blockLength)
    {
        for (size_t k = 0; k < changes.size(); ++k)
        {
            if (! applied[k] && (double) start >= changes[k].seconds * rate)
            {
                module.setParameter (changes[k].index, changes[k].value);
                module.calcParameter (changes[k].index);
                applied[k] = true;
            }
        }

        const int n = std::min (blockLength, length - start);
        if (right == nullptr)
            module.process (left + start, n);
        else
            module.process (left + start, right + start, n);
    }
}

// The test name of a case of the golden and path tests: its name, with '-' (which
// GoogleTest does not take in a name) as '_'.
struct CaseTestName
{
    template <typename Info>
    std::string operator() (const Info& info) const
    {
        std::string name = info.param.name;
        std::replace (name.begin(), name.end(), '-', '_');
        return name;
    }
};
