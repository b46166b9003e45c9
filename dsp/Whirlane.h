#pragma once

#include <atomic>

#include "dsp/BiquadFilter.h"
#include "dsp/BypassFade.h"
#include "dsp/ModulatingAllpassFilter.h"
#include "dsp/ModulatingDelayLine.h"
#include "dsp/ModuleModel.h"
#include "dsp/SimdPath.h"
#include "dsp/OnePole.h"
#include "dsp/SmoothVolume.h"
#include "dsp/WavetableCosRotaryOsc.h"
#include "dsp/WavetableSineRotaryOsc.h"
#include "dsp/WhirlaneMapping.h"

template <typename Lanes, typename Bands>
class WhirlaneSignalPath;

// The rotary loudspeaker: a crossover into drum and horn bands, each with a rotor-driven
// Doppler delay and allpass chain, amplitude modulation, mirrored stereo motion and a dry mix.
class Whirlane final : public ModuleModel
{
public:
    enum Parameter
    {
        onBypassIndex = 0, // on (1) means the effect is on, off (0) bypassed
        reverseOnIndex,
        rateIndex,
        rateSyncIndex,
        depthIndex,
        distanceIndex,  // how deep the rotor modulates the level
        intensityIndex, // the Doppler sweep width, 0 to 1 ms
        crossoverShiftOnIndex,
        crossoverFreqIndex,
        mixIndex,
        dryLevelIndex, // "DryLevel", the host's "level": the output level of dry and wet together
        widthIndex,
        stereoOnIndex,
        syncOnIndex,
        numParameters
    };

    using BypassState = BypassFade::State;
    static constexpr BypassState bypassed = BypassFade::bypassed;
    static constexpr BypassState fadingIn = BypassFade::fadingIn;
    static constexpr BypassState active = BypassFade::active;
    static constexpr BypassState fadingOut = BypassFade::fadingOut;

    // Sent to the module's listeners when a mono-fed module's stereo setting changes; none listen here.
    static constexpr const char* arrangementNotice = "ModuleViewController arrangeModelInputsOutputs";

    Whirlane();
    ~Whirlane() override;
    Whirlane (const Whirlane&) = delete;
    Whirlane& operator= (const Whirlane&) = delete;

    void setSampleRate (float rate) override;
    void calc() override;
    void forceCalcParams() override;
    void resetBuffer() override;
    void resetCoeffs() override;

    void setParameter (int index, float value) override;
    void calcParameter (int index) override;
    float getDefaultParameter (int index) const override;
    const char* getParameterName (int index) const override;

    void setExpectedSampleFrame (int numSamples, bool reallocate) override;
    void changeBufferSize (int numSamples, bool reallocate) override;

    void process (float* buffer, int numSamples) override;
    void process (float* left, float* right, int numSamples) override;
    void processBlock (float* channel0, float* channel1, int numSamples) override;

    // A switch parameter is on above one half: hosts hand over unrounded values.
    static bool isSwitchOn (float value) { return value > 0.5f; }

    // Sends a pending stereo-arrangement notice to the module's listeners. Message thread
    // only: the notice is raised while parameters change, possibly on the audio thread,
    // where sending (which allocates and locks) is not allowed.
    void deliverArrangementNotice();
    bool isArrangementNoticePending() const { return arrangementNoticePending; }

    // Sets the rotor rate (free or synced) on both rotor oscillators; nothing to do with the pan.
    void calcOscPan();
    // Works out the phase stages' all-pass coefficient ranges from the Depth setting.
    void calcPhaseMultiGain();

    // The per-sample path alone: no bypass fade, no tempo check; process is the block entry.
    void processWhirlane (float* buffer, int numSamples);
    void processWhirlane (float* left, float* right, int numSamples);

    // Read-only views for the processor and for tests.
    int getBypassState() const { return fade.getState(); }
    // The bypass cross-fade's gains, not the Mix parameter's.
    float getWetGain() const { return fade.getWetGain(); }
    float getDryGain() const { return fade.getDryGain(); }
    int getFadeLength() const { return fade.getLength(); }
    float getFadeStep() const { return fade.getStep(); }
    float getAllpassOffset (int stage) const { return allpassOffset[stage]; }
    float getAllpassDepth (int stage) const { return allpassDepth[stage]; }
    float getCrossoverFreq() const { return crossoverFreq; }
    float getDepth() const { return depth; } // the converted Depth, 0.5 to 1
    float getLevelGain() const { return levelGain; }
    float getDistanceCoeff() const { return distanceCoeff; }
    float getRotorRate() const { return cosOsc.getFreq(); }
    const WavetableCosRotaryOsc& getCosOsc() const { return cosOsc; }
    const WavetableSineRotaryOsc& getSineOsc() const { return sineOsc; }
    bool isOn() const { return onBypass; }

    // The instruction set the block loop runs on; every path gives the same bits. Set it
    // between blocks, never during one. Returns false, and keeps the present path, when
    // this processor cannot run the one asked for.
    SimdPath getSimdPath() const { return simdPath; }
    bool setSimdPath (SimdPath path);

    // The two stereo gains for a sine-rotor value at the present width and direction.
    struct PanGains
    {
        double a, b;
    };
    PanGains panGains (float sv) const;

private:
    void arrangeStereo();
    bool recoverFromNonFinite (float* left, float* right, int numSamples);

    template <typename Lanes, typename Bands>
    friend class WhirlaneSignalPath;

    WavetableCosRotaryOsc cosOsc;   // the rotor for the Doppler, phase and level modulation
    WavetableSineRotaryOsc sineOsc; // the same rotor a quarter turn on, for the stereo position
    float distanceCoeff = 0.0f;
    float distanceSmoothed = 1e-20f;
    ModulatingDelayLine lowDelay, highDelay;
    ModulatingAllpassFilter allpass[8];
    BiquadFilter lowSplit, highSplit;
    OnePole inputDcBlock, outputDcBlock;
    // dryVolume is the dry share of Mix; the DryLevel parameter drives outputVolume.
    SmoothVolume wetVolume, dryVolume, outputVolume;
    bool onBypass = true; // true: the effect is on
    float allpassOffset[4] {};
    float allpassDepth[4] {};
    bool syncOn = false;
    bool reverseOn = false;
    float rate = 0.0f;
    float rateSync = 0.0f;
    float depth = 0.0f;     // 0.5 * Depth + 0.5
    float distance = 0.0f;  // the depth of the level modulation
    float intensity = 0.0f; // the Doppler sweep width in ms
    bool crossoverShiftOn = false;
    float crossoverFreq = 0.0f;
    float mix = 0.0f;
    float levelGain = 0.0f; // the output gain, 0 to 2, from DryLevel
    bool stereoOn = false;
    bool stereoArranged = false;
    bool stereoAnnounced = true;
    float width = 0.0f;
    BypassFade fade;
    SimdPath simdPath = SimdDispatch::defaultPath();

    std::atomic<bool> arrangementNoticePending { false };
};
