/*
 * Runs the rotary effect around its modules. setParameter stores each value and updates cached
 * fields or sub-module targets. calcParameter, or calc for all of them at once, starts the
 * matching glides and coefficients; forceCalcParams then settles the fade, the oscillators and the
 * delay lines. Each block passes the tempo check, the bypass fade, the signal path compiled for
 * the chosen instruction set and channel layout, and a check that drops non-finite output.
 * arrangeStereo tracks whether a mono input is spread to stereo and queues a notice, which
 * deliverArrangementNotice sends through the ActionBroadcaster.
 */
#include "dsp/Whirlane.h"

#include "dsp/WhirlaneParameters.h"
#include "dsp/WhirlaneSignalPath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// True when no sample is infinite or NaN: a float whose eight exponent bits are all set is one of
// these. The flags are ORed over the whole block with no early exit.
bool isFiniteBlock (const float* samples, int numSamples)
{
    unsigned int nonFinite = 0;
    for (int i = 0; i < numSamples; ++i)
    {
        unsigned int bits;
        std::memcpy (&bits, samples + i, sizeof (bits));
        nonFinite |= (bits & 0x7f800000u) == 0x7f800000u;
    }
    return nonFinite == 0;
}

// The channel adaptors are local to this file: a path instantiated for them is too, and the
// compiler then inlines it whole into the block entries.

// Both channels run in the two lanes of LanePair, their two bands in the four of a Quad;
// the stereo gains go without the rotor's stereo motion unless it is on.
struct StereoChannels
{
    using Lanes = LanePair;
    // The quad type comes from runBaseline or runAvx2, so one adaptor serves both instruction
    // sets.
    template <typename Quad>
    using Bands = Quad;
    static constexpr bool alwaysPanned = false;

    float* left;
    float* right;

    // Samples widen to double on read and narrow back to float on write.
    LanePair read (int i) const { return LanePair ((double) left[i], (double) right[i]); }
    void write (int i, LanePair out) const { out.storeFloats (left[i], right[i]); }
};

// The mono path is the stereo left channel with the rotor's stereo motion always on; its
// two bands share a LanePair.
struct MonoChannels
{
    using Lanes = double;
    // The quad type is ignored: mono's two bands fit one LanePair on either instruction set.
    template <typename Quad>
    using Bands = LanePair;
    static constexpr bool alwaysPanned = true;

    float* buffer;

    double read (int i) const { return (double) buffer[i]; }
    void write (int i, double out) const { buffer[i] = (float) out; }
};

// The block loop, whole in one function per instruction set: flatten inlines every callee,
// so the AVX2 form's code stays inside it and nothing compiled for AVX2 is shared with the
// baseline form. Neither enables FMA, so each operation rounds as on any x86-64 processor.
template <typename Channels>
__attribute__ ((flatten)) void runBaseline (Whirlane& w, Channels channels, int numSamples)
{
    using Lanes = typename Channels::Lanes;
    WhirlaneSignalPath<Lanes, typename Channels::template Bands<LaneQuad>>::run (w, channels, numSamples);
}

// target("avx2") lets this function alone use AVX2 instructions. runPath calls it only for
// SimdPath::avx2, which setSimdPath accepts only once isSupported confirms it.
template <typename Channels>
__attribute__ ((flatten, target ("avx2"))) void runAvx2 (Whirlane& w, Channels channels, int numSamples)
{
    using Lanes = typename Channels::Lanes;
    WhirlaneSignalPath<Lanes, typename Channels::template Bands<WideLaneQuad>>::run (w, channels, numSamples);
}

template <typename Channels>
void runPath (SimdPath path, Whirlane& w, Channels channels, int numSamples)
{
    if (path == SimdPath::avx2)
        runAvx2 (w, channels, numSamples);
    else
        runBaseline (w, channels, numSamples);
}
} // namespace

Whirlane::Whirlane()
{
    // The braces zero the array; the loop below then sets every entry through setParameter, so
    // cached fields and module targets match it.
    parameters = new float[numParameters] {};
    name = "Whirlane";
    parameterNum = numParameters;
    // stereoAnnounced starts opposite to stereoArranged. If the defaults leave stereo off with one
    // input, arrangeStereo therefore queues a notice, which the call below sends before reset.
    stereoArranged = false;
    stereoAnnounced = true;

    for (int i = 0; i < numParameters; ++i)
        setParameter (i, getDefaultParameter (i));

    deliverArrangementNotice();
    reset();
}

Whirlane::~Whirlane()
{
    delete[] parameters;
}

//==============================================================================
float Whirlane::getDefaultParameter (int index) const
{
    // An index for which atIndex has no entry gives 0 here and an empty name below.
    const auto* parameter = WhirlaneParameters::atIndex (index);
    return parameter != nullptr ? parameter->moduleDefault : 0.0f;
}

const char* Whirlane::getParameterName (int index) const
{
    const auto* parameter = WhirlaneParameters::atIndex (index);
    return parameter != nullptr ? parameter->moduleName : "";
}

void Whirlane::setParameter (int index, float value)
{
    // Out-of-range indexes are ignored, so parameters is only written inside its bounds.
    if (index < 0 || index >= numParameters)
        return;

    parameters[index] = value;

    switch (index)
    {
        case onBypassIndex: onBypass = isSwitchOn (value); break;
        case reverseOnIndex: reverseOn = isSwitchOn (value); break;
        case rateIndex: rate = value; break;
        case rateSyncIndex: rateSync = value; break;
        // Computed as 0.5 v + 0.5: a value of 0 gives 0.5 and 1 gives 1.
        case depthIndex: depth = 0.5f * value + 0.5f; break;
        case distanceIndex: distance = value; break;
        // Intensity is also both delay lines' sweep width in ms, clamped there to 100. It starts
        // gliding only when calcParameter calls calcSweepWidth.
        case intensityIndex:
            intensity = value;
            lowDelay.setSweepWidth (value);
            highDelay.setSweepWidth (value);
            break;
        case crossoverShiftOnIndex: crossoverShiftOn = isSwitchOn (value); break;
        case crossoverFreqIndex:
            // Both split filters take the one mapped frequency, so the low-pass and high-pass
            // bands meet there.
            crossoverFreq = WhirlaneMapping::crossoverHz (value);
            lowSplit.setFrequency (crossoverFreq);
            highSplit.setFrequency (crossoverFreq);
            break;
        case mixIndex:
            // Wet and dry gains sum to 1: mix 0.3 gives wet 0.3 and dry 0.7.
            mix = value;
            wetVolume.setValue (value);
            dryVolume.setValue (1.0f - value);
            break;
        case dryLevelIndex:
            // Output gain is twice the value, so 0.5 gives unity.
            levelGain = 2.0f * value;
            outputVolume.setValue (levelGain);
            break;
        case widthIndex: width = value; break;
        case stereoOnIndex:
            // Applied at once rather than in calcParameter, so that arrangeStereo can decide
            // whether a notice is due.
            stereoOn = isSwitchOn (value);
            arrangeStereo();
            break;
        case syncOnIndex: syncOn = isSwitchOn (value); break;
        default: break;
    }
}

// Starts the change setParameter stored for one index. Width, distance, reverse, stereo and
// crossover shift need nothing here and fall through to default.
void Whirlane::calcParameter (int index)
{
    switch (index)
    {
        // Turning bypass on or off starts the fade toward that state at the current sample rate.
        case onBypassIndex: fade.start (onBypass, sampleRate); break;
        case rateIndex:
        case rateSyncIndex:
        // Rate, sync rate and the sync switch all feed the rotor frequency.
        case syncOnIndex: calcOscPan(); break;
        case depthIndex: calcPhaseMultiGain(); break;
        case intensityIndex:
            lowDelay.calcSweepWidth();
            highDelay.calcSweepWidth();
            break;
        case crossoverFreqIndex:
            lowSplit.calc();
            highSplit.calc();
            break;
        case mixIndex:
            wetVolume.calc();
            dryVolume.calc();
            break;
        case dryLevelIndex: outputVolume.calc(); break;
        default: break;
    }
}

//==============================================================================
void Whirlane::calcOscPan()
{
    // Both oscillators get the same frequency. calc turns it into a table increment, which each
    // oscillator then glides to.
    const float rotorRate = WhirlaneMapping::rotorRateHz (syncOn, rate, rateSync, bpm, sampleRate);
    sineOsc.setFrequency (rotorRate);
    cosOsc.setFrequency (rotorRate);
    sineOsc.calc();
    cosOsc.calc();
}

void Whirlane::calcPhaseMultiGain()
{
    // Four offsets and four depths, copied into the arrays the signal path reads.
    const auto range = WhirlaneMapping::allpassRange (depth, sampleRate);
    std::copy (range.offset, range.offset + 4, allpassOffset);
    std::copy (range.depth, range.depth + 4, allpassDepth);
}

void Whirlane::arrangeStereo()
{
    // With one input, stereoArranged follows stereoOn, and a difference from the last announced
    // state queues a notice. With two inputs, stereoAnnounced becomes the opposite of
    // stereoArranged. A later one-input call that leaves stereoArranged unchanged then queues a
    // notice, while one that flips it does not.
    if (getInputsUsed() == 1)
    {
        stereoArranged = stereoOn;
        if (stereoArranged != stereoAnnounced)
        {
            arrangementNoticePending = true;
            stereoAnnounced = stereoArranged;
        }
    }
    else
    {
        stereoAnnounced = ! stereoArranged;
    }
}

void Whirlane::deliverArrangementNotice()
{
    // exchange reads and clears the flag in one step, so each queued notice is sent once.
    if (arrangementNoticePending.exchange (false))
        sendActionMessage (arrangementNotice);
}

//==============================================================================
void Whirlane::setSampleRate (float newRate)
{
    sampleRate = newRate;
    sineOsc.setSampleRate (newRate);
    cosOsc.setSampleRate (newRate);
    // This equals exp(-2π·100/fs), about 0.987 at 48000 Hz.
    distanceCoeff = std::exp (-6.2831855f / (0.010000001f * sampleRate));
    inputDcBlock.setSampleRate (newRate);
    lowDelay.setSampleRate (newRate);
    highDelay.setSampleRate (newRate);
    lowSplit.setSampleRate (newRate);
    highSplit.setSampleRate (newRate);
    outputDcBlock.setSampleRate (newRate);
    wetVolume.setSampleRate (newRate);
    dryVolume.setSampleRate (newRate);
    outputVolume.setSampleRate (newRate);
}

void Whirlane::calc()
{
    // Starts every glide, ramp and filter toward the stored targets; both DC blockers are fixed at
    // 10 Hz.
    fade.start (onBypass, sampleRate);
    calcOscPan();
    calcPhaseMultiGain();
    inputDcBlock.setFrequency (10.0f);
    inputDcBlock.calc();
    lowDelay.calc();
    highDelay.calc();
    lowSplit.calc();
    highSplit.calc();
    outputDcBlock.setFrequency (10.0f);
    outputDcBlock.calc();
    wetVolume.calc();
    dryVolume.calc();
    outputVolume.calc();
}

void Whirlane::forceCalcParams()
{
    // Sets every target and runs calc. Only after calc do the oscillators and delay lines settle:
    // calc computes the increments they settle on and would otherwise start fresh glides. The
    // delay lines also clear their buffers.
    fade.settle (onBypass);

    lowSplit.setType (BiquadFilter::lowPass);
    lowSplit.setQ (1.0f);
    highSplit.setType (BiquadFilter::highPass);
    highSplit.setQ (1.0f);

    for (auto* line : { &lowDelay, &highDelay })
    {
        // With a base delay of zero, the read point moves by the sweep alone.
        line->setDelay (0.0f);
        line->setSweepWidth (intensity);
    }

    lowSplit.setFrequency (crossoverFreq);
    highSplit.setFrequency (crossoverFreq);
    wetVolume.setValue (mix);
    dryVolume.setValue (1.0f - mix);
    outputVolume.setValue (levelGain);

    arrangeStereo();
    calc();

    sineOsc.forceCalcParams();
    cosOsc.forceCalcParams();
    // The smoothed distance jumps to its target, offset by the same 1e-20 that resetBuffer gives
    // it.
    distanceSmoothed = distance + 1e-20f;
    lowDelay.forceCalcParams();
    highDelay.forceCalcParams();
}

void Whirlane::resetBuffer()
{
    // Clears signal memory and oscillator phases without touching coefficients or targets. process
    // calls this after a fade into bypass and after a non-finite block.
    sineOsc.resetBuffer();
    cosOsc.resetBuffer();
    distanceSmoothed = 1e-20f;
    inputDcBlock.resetBuffer();
    for (auto& section : allpass)
        section.resetBuffer();
    lowDelay.resetBuffer();
    highDelay.resetBuffer();
    lowSplit.resetBuffer();
    highSplit.resetBuffer();
    outputDcBlock.resetBuffer();
    wetVolume.resetBuffer();
    dryVolume.resetBuffer();
    outputVolume.resetBuffer();
}

void Whirlane::resetCoeffs()
{
    // After this, the smooth volumes snap to their targets on the next calc instead of ramping.
    sineOsc.resetCoeffs();
    cosOsc.resetCoeffs();
    inputDcBlock.resetCoeffs();
    lowDelay.resetCoeffs();
    highDelay.resetCoeffs();
    lowSplit.resetCoeffs();
    highSplit.resetCoeffs();
    outputDcBlock.resetCoeffs();
    dryVolume.resetCoeffs();
    wetVolume.resetCoeffs();
    outputVolume.resetCoeffs();
}

//==============================================================================
void Whirlane::setExpectedSampleFrame (int numSamples, bool reallocate)
{
    // Recorded so that process can grow the fade's buffers when a block is larger than announced.
    expectedSampleFrame = numSamples;
    changeBufferSize (numSamples, reallocate);
}

void Whirlane::changeBufferSize (int numSamples, bool reallocate)
{
    fade.setBufferSize (numSamples, reallocate);
}

//==============================================================================
void Whirlane::processBlock (float* channel0, float* channel1, int numSamples)
{
    // With the stereo motion on, a mono input becomes a moving stereo output.
    if (getInputsUsed() == 1 && stereoOn)
        processMonoToStereo (channel0, channel1, numSamples);
    else
        ModuleModel::processBlock (channel0, channel1, numSamples);
}

void Whirlane::process (float* buffer, int numSamples)
{
    process (buffer, nullptr, numSamples);
}

// The mono entry shares this path with a null right channel.
void Whirlane::process (float* left, float* right, int numSamples)
{
    // A block larger than expected reallocates the fade's buffers here, inside the audio call.
    if (expectedSampleFrame < numSamples)
        setExpectedSampleFrame (numSamples, true);

    // With sync on, a bpm change since the last block recomputes the rotor frequency before any
    // output.
    if (syncOn && ! (bpm == lastBpm))
    {
        lastBpm = bpm;
        calcOscPan();
    }

    // This check comes after the tempo check, so lastBpm stays current while bypassed. A zero or
    // negative count stops here.
    if (numSamples < 1 || fade.getState() == bypassed)
        return;

    // Read once before processing, so the dry copy and the cross-fade happen together or not at
    // all.
    const bool fading = fade.isFading();
    // keepDry runs before the in-place processing overwrites the input; crossFade runs after it.
    if (fading)
        fade.keepDry (left, right, numSamples);

    if (right != nullptr)
        processWhirlane (left, right, numSamples);
    else
        processWhirlane (left, numSamples);

    if (fading)
        fade.crossFade (left, right, numSamples);

    // A non-finite block has already been zeroed and the memory reset, so the bypass check below
    // is skipped.
    if (recoverFromNonFinite (left, right, numSamples))
        return;

    // Once the fade reaches bypass, the memory is cleared, so turning the effect back on starts
    // from silence.
    if (fade.getState() == bypassed)
        resetBuffer();
}

// A non-finite sample (from the input, or from finite input driven past the float range)
// would stay in the filter and delay memory for seconds. Drop the block and start the
// signal memory afresh, so the next block is clean.
bool Whirlane::recoverFromNonFinite (float* left, float* right, int numSamples)
{
    // The right channel is checked only when present, as on the mono path it is null.
    if (isFiniteBlock (left, numSamples) && (right == nullptr || isFiniteBlock (right, numSamples)))
        return false;

    std::fill (left, left + numSamples, 0.0f);
    if (right != nullptr)
        std::fill (right, right + numSamples, 0.0f);
    resetBuffer();
    return true;
}

//==============================================================================
Whirlane::PanGains Whirlane::panGains (float sv) const
{
    // The LanePair of gains is unpacked into the two floats of PanGains.
    const LanePair gains = WhirlaneMapping::PanLaw (width, reverseOn).gains (sv);
    return { gains.left(), gains.right() };
}

void Whirlane::processWhirlane (float* left, float* right, int numSamples)
{
    // The signal path never runs on an empty block.
    if (numSamples >= 1)
        runPath (simdPath, *this, StereoChannels { left, right }, numSamples);
}

void Whirlane::processWhirlane (float* buffer, int numSamples)
{
    if (numSamples >= 1)
        runPath (simdPath, *this, MonoChannels { buffer }, numSamples);
}

bool Whirlane::setSimdPath (SimdPath path)
{
    // An unsupported path is refused and the current one kept, so a path set here is always one
    // this processor runs.
    if (! SimdDispatch::isSupported (path))
        return false;
    simdPath = path;
    return true;
}
