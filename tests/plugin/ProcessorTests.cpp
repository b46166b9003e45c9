/*
 * Tests the Whirlane plug-in processor as a host sees it: its published parameters and their
 * texts, the typed members and parameter maps that other code reads, the factory programs, the
 * accepted bus layouts, and the audio, tempo and parameter paths. The audio tests run the
 * processor and a separately prepared Whirlane engine on the same noise and compare the results
 * sample for sample, so any extra processing in the wrapper makes them fail. Each test builds its
 * own processor, and any test that sets a play head clears it before the play head goes out of
 * scope.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/ExpectedParameters.h"
#include "tests/support/ProcessorTestSupport.h"
#include "tests/support/WhirlaneTestSupport.h"

namespace
{
// Precondition: index is within getParameters(), and that parameter derives from
// RangedAudioParameter, because the result of the cast is dereferenced without a check.
juce::RangedAudioParameter& hostParameter (LumikerWhirlaneAudioProcessor& processor, int index)
{
    return *dynamic_cast<juce::RangedAudioParameter*> (processor.getParameters()[index]);
}

// The host parameters' values, keyed by engine parameter index.
std::map<int, float> hostValues (LumikerWhirlaneAudioProcessor& processor)
{
    // Reads host parameter i as engine parameter i, so this only works while the host list and the
    // engine keep the same order. prepareModule gives the reference engine exactly these values.
    std::map<int, float> values;
    for (int i = 0; i < Whirlane::numParameters; ++i)
        values[i] = processor.getParameters()[i]->getValue();
    return values;
}

// Runs one block with an empty MIDI buffer, since the processor neither accepts nor produces MIDI.
void process (LumikerWhirlaneAudioProcessor& processor, juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}
} // namespace

TEST (Processor, PublishesTheFourteenParametersWithTheirTexts)
{
    LumikerWhirlaneAudioProcessor processor;
    // Asserted rather than expected, because the loop below indexes expectedParameters by the
    // processor's own count.
    ASSERT_EQ (processor.getParameters().size(), numExpectedParameters);
    for (int i = 0; i < numExpectedParameters; ++i)
    {
        auto& parameter = hostParameter (processor, i);
        const auto& e = expectedParameters[i];
        EXPECT_EQ (parameter.getParameterID(), e.id);
        // A limit of 100 characters is long enough that no name is cut.
        EXPECT_EQ (parameter.getName (100), e.name);
        // Both the current value and the default are checked, so a fresh processor must start at
        // its defaults and not just report them.
        EXPECT_NEAR (parameter.getValue(), e.defaultValue, 1e-6f) << e.name;
        EXPECT_NEAR (parameter.getDefaultValue(), e.defaultValue, 1e-6f) << e.name;
        EXPECT_EQ (parameter.getCurrentValueAsText(), e.defaultText) << e.name;
        EXPECT_EQ (parameter.getLabel(), e.label) << e.name;
        EXPECT_TRUE (parameter.isAutomatable());
    }
}

// The editor and the state code reach parameters through these members: each must be the
// parameter of its own name, not merely one of the same type.
TEST (Processor, TypedMembersHoldTheirOwnParameters)
{
    LumikerWhirlaneAudioProcessor p;
    // Comparing each member's name catches a member wired to another parameter of the same type,
    // which a type check alone would accept.
    const std::pair<const juce::AudioProcessorParameter*, const char*> members[] = {
        { p.onBypass, "onBypass" },
        { p.reverseOn, "reverseOn" },
        { p.rate, "rate" },
        { p.rateSync, "rateSync" },
        { p.depth, "depth" },
        { p.distance, "distance" },
        { p.intensity, "intensity" },
        { p.crossoverShiftOn, "crossoverShiftOn" },
        { p.crossoverFreq, "crossoverFreq" },
        { p.mix, "mix" },
        { p.level, "level" },
        { p.width, "width" },
        { p.stereoOn, "stereoOn" },
        { p.syncOn, "syncOn" },
    };
    for (const auto& [member, name] : members)
    {
        ASSERT_NE (member, nullptr) << name;
        EXPECT_EQ (member->getName (100), juce::String (name));
    }
}

TEST (Processor, ValueTextsAtTheEndsAndCutToLength)
{
    LumikerWhirlaneAudioProcessor processor;
    struct Case
    {
        int index;
        float value;
        int maxLength;
        const char* text;
    };
    // The length limit cuts each number's leading digits while the words stay. Index 8 at 1.0
    // gives "1000" in full and "10" at length 2. At 0.005 the mix splits into 99.5 and 0.5; both
    // round to the even neighbour, giving 100 and 0, and the 100 is cut to "10".
    const Case cases[] = {
        { 9, 0.0f, 1024, "Dry: 100%, Wet: 0%" },
        { 9, 1.0f, 1024, "Dry: 0%, Wet: 100%" },
        { 9, 0.58013f, 1, "Dry: 4%, Wet: 5%" },
        { 9, 0.005f, 2, "Dry: 10%, Wet: 0%" },
        { 2, 0.0f, 1024, "0.00" },
        { 2, 1.0f, 1024, "20.00" },
        { 2, 0.59454f, 3, "6.7" },
        { 8, 0.0f, 1024, "10" },
        { 8, 1.0f, 1024, "1000" },
        { 8, 1.0f, 2, "10" },
        { 4, 0.0f, 1024, "0.00" },
        { 6, 1.0f, 2, "10" },
        { 11, 0.125f, 1024, "12" }, // 12.5 rounds to the even neighbour
        { 11, 1.0f, 1024, "100" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (hostParameter (processor, c.index).getText (c.value, c.maxLength), c.text)
            << c.index << " at " << c.value << " cut " << c.maxLength;
}

TEST (Processor, ParameterMapsDescribeEveryParameter)
{
    LumikerWhirlaneAudioProcessor processor;
    // These are normalised values compared with exact float equality, so each map must compute its
    // normalised default the same way. The choice at index 3 uses 3 / 18.000001 rather than 3 /
    // 18.
    const float defaults[] = { 1, 0, 0.59454f, 3.0f / 18.000001f, 0.7933f, 0.68994f, 1, 0, 0.37727f, 0.58013f, 0.76244f, 0.5f, 0, 0 };
    ASSERT_EQ (processor.getNumParameterMaps(), 14);
    for (int i = 0; i < 14; ++i)
    {
        const auto& map = processor.getParameterMap (i);
        EXPECT_EQ (map.parameterIndex, i);
        EXPECT_EQ (map.name, processor.getParameters()[i]->getName (100));
        EXPECT_EQ (map.normalisedDefault(), defaults[i]) << map.name;
    }
    const auto& choice = processor.getParameterMap (3);
    EXPECT_TRUE (choice.isChoice);
    EXPECT_EQ (choice.maxValue, 18);
    EXPECT_EQ (choice.defaultValue, 3.0f);
    // Worked example: 3 / 18.000001 × 18 is just under 3 and rounds back to step 3, so the
    // slightly larger divisor never moves the step.
    EXPECT_EQ (juce::roundToInt (choice.normalisedDefault() * 18.0f), 3);
    // A maxValue of 0 marks a switch, which the stress test's isStorable accepts only at exactly 0
    // or 1. A continuous parameter such as index 2 has maxValue 1.
    EXPECT_EQ (processor.getParameterMap (0).maxValue, 0);
    EXPECT_EQ (processor.getParameterMap (2).maxValue, 1);
}

TEST (Processor, StartsWithTwelveFactoryPrograms)
{
    LumikerWhirlaneAudioProcessor processor;
    EXPECT_EQ (processor.currentProgram.load(), 0);
    // Every program starts on channel 0, with both channels naming the same preset file and
    // holding every map default.
    for (auto& program : processor.programs)
    {
        EXPECT_EQ (program.activeChannel.load(), 0);
        for (int channel = 0; channel < 2; ++channel)
        {
            EXPECT_EQ (program.presetPath[channel], "Black Hole.lwhlp");
            for (int k = 0; k < 14; ++k)
                EXPECT_EQ (program.values[channel][(size_t) k].load(), processor.getParameterMap (k).normalisedDefault());
        }
    }
    EXPECT_EQ (processor.getName(), "Lumiker Whirlane");
    EXPECT_FALSE (processor.acceptsMidi() || processor.producesMidi() || processor.isMidiEffect());
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
}

TEST (Processor, AcceptsExactlyThreeLayouts)
{
    using Set = juce::AudioChannelSet;
    struct Case
    {
        Set in, out;
        bool accepted;
    };
    const Case cases[] = {
        { Set::mono(), Set::mono(), true },
        { Set::mono(), Set::stereo(), true },
        { Set::stereo(), Set::stereo(), true },
        { Set::stereo(), Set::mono(), false },
        { Set::disabled(), Set::stereo(), false },
        { Set::stereo(), Set::create5point1(), false },
        { Set::quadraphonic(), Set::quadraphonic(), false },
    };
    for (const auto& c : cases)
    {
        // A fresh processor for each case keeps one layout check from depending on an earlier one.
        LumikerWhirlaneAudioProcessor processor;
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.accepted) << c.in.getDescription() << " -> " << c.out.getDescription();
    }
}

TEST (Processor, PassesAudioUntouchedBeforeTheFirstPrepare)
{
    LumikerWhirlaneAudioProcessor processor;
    auto buffer = noiseBuffer (2, 256);
    // The copy is taken before processing: an unprepared processor must leave the buffer exactly
    // as it was.
    const auto input = buffer;
    process (processor, buffer);
    EXPECT_TRUE (buffersEqual (buffer, input));
}

TEST (Processor, MonoInputFeedsTheStereoPathOfAStereoOutput)
{
    LumikerWhirlaneAudioProcessor processor;
    ASSERT_TRUE (setLayout (processor, juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo()));
    processor.prepareToPlay (44100.0, 512);

    Whirlane reference;
    // The reference engine gets the same rate and host values as the processor, so equal output
    // means the processor adds nothing to the engine's stereo path.
    prepareModule (reference, 44100.0f, hostValues (processor));

    auto buffer = noiseBuffer (2, 512);
    // Both reference channels start as copies of input channel 0. With a mono input, only channel
    // 0 feeds the processor, and the stereo path must see it on both sides.
    std::vector<float> left (buffer.getReadPointer (0), buffer.getReadPointer (0) + 512), right = left;
    process (processor, buffer);
    reference.process (left.data(), right.data(), 512);

    EXPECT_TRUE (std::equal (left.begin(), left.end(), buffer.getReadPointer (0)));
    EXPECT_TRUE (std::equal (right.begin(), right.end(), buffer.getReadPointer (1)));
}

TEST (Processor, MonoLayoutUsesTheMonoPath)
{
    LumikerWhirlaneAudioProcessor processor;
    ASSERT_TRUE (setLayout (processor, juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono()));
    processor.prepareToPlay (48000.0, 256);

    Whirlane reference;
    // Unlike the stereo test, the block size is passed on, matching the processor's prepareToPlay.
    prepareModule (reference, 48000.0f, hostValues (processor), 256);

    auto buffer = noiseBuffer (1, 256);
    std::vector<float> mono (buffer.getReadPointer (0), buffer.getReadPointer (0) + 256);
    process (processor, buffer);
    // The single-buffer overload is the engine's mono path, which a mono-to-mono layout must use.
    reference.process (mono.data(), 256);
    EXPECT_TRUE (std::equal (mono.begin(), mono.end(), buffer.getReadPointer (0)));
}

TEST (Processor, SuspendedProcessingOutputsSilence)
{
    LumikerWhirlaneAudioProcessor processor;
    processor.prepareToPlay (44100.0, 128);
    processor.suspendProcessing (true);
    auto buffer = noiseBuffer (2, 128);
    process (processor, buffer);
    // A magnitude of 0 means every sample of both channels was zeroed, not just attenuated.
    EXPECT_EQ (buffer.getMagnitude (0, 128), 0.0f);
    processor.suspendProcessing (false);
}

TEST (Processor, ReadsTheTempoFromThePlayHead)
{
    LumikerWhirlaneAudioProcessor processor;
    processor.prepareToPlay (44100.0, 64);
    FixedTempoPlayHead playHead (98.5);
    processor.setPlayHead (&playHead);

    auto buffer = noiseBuffer (2, 64);
    process (processor, buffer);
    EXPECT_EQ (processor.bpm.load(), 98.5f);
    // The tempo read from the play head reaches both the processor's atomic and the engine within
    // the same block.
    EXPECT_EQ (processor.getRotaryModule().getBpm(), 98.5f);
    EXPECT_EQ (processor.playHead, nullptr);

    // No tempo, or one that is not a number, leaves it as it was; absurd tempi are limited.
    playHead.hasTempo = false;
    process (processor, buffer);
    EXPECT_EQ (processor.bpm.load(), 98.5f);
    playHead.hasTempo = true;
    playHead.bpm = std::nan ("");
    process (processor, buffer);
    EXPECT_EQ (processor.bpm.load(), 98.5f);
    // 1e9 BPM is limited to maxTempo rather than being rejected the way NaN is.
    playHead.bpm = 1e9;
    process (processor, buffer);
    EXPECT_EQ (processor.bpm.load(), LumikerWhirlaneAudioProcessor::maxTempo);

    processor.setPlayHead (nullptr);
    // With no play head, the last tempo is kept, here maxTempo, and is not reset.
    process (processor, buffer);
    EXPECT_EQ (processor.bpm.load(), LumikerWhirlaneAudioProcessor::maxTempo);
}

// The tempo of a block is known before the block is processed: a synced render whose
// first block brings 90 BPM sounds as if the host had announced it an (empty) block earlier.
TEST (Processor, TheTempoIsReadBeforeTheBlockIsProcessed)
{
    // Sync is switched on before prepare, so the tempo affects the sound. The earlier zero-sample
    // block only delivers the tempo, so identical output shows the first real block already used
    // 90 BPM.
    const auto render = [] (bool announcedEarlier) {
        LumikerWhirlaneAudioProcessor processor;
        processor.syncOn->setValueNotifyingHost (1.0f);
        processor.prepareToPlay (48000.0, 512);
        FixedTempoPlayHead playHead (90.0);
        processor.setPlayHead (&playHead);
        if (announcedEarlier)
        {
            juce::AudioBuffer<float> empty (2, 0);
            process (processor, empty);
        }
        auto buffer = noiseBuffer (2, 512);
        process (processor, buffer);
        processor.setPlayHead (nullptr);
        return buffer;
    };
    EXPECT_TRUE (buffersEqual (render (false), render (true)));
}

TEST (Processor, ParameterChangesReachTheTableAndTheEngine)
{
    LumikerWhirlaneAudioProcessor processor;
    auto& depth = hostParameter (processor, 4);

    // Before the first prepare: stored and passed on, but nothing is recalculated yet.
    depth.setValueNotifyingHost (0.25f);
    EXPECT_EQ (processor.getParameterFromIndex (4), 0.25f);
    EXPECT_EQ (processor.getRotaryModule().getParameter (4), 0.25f);
    EXPECT_EQ (processor.getRotaryModule().getAllpassOffset (0), 0.0f);
    EXPECT_TRUE (processor.needsCompare.load());
    EXPECT_TRUE (processor.parametersChanged.load());

    processor.prepareToPlay (44100.0, 64);
    // prepareToPlay computes the offset from the depth of 0.25 set above, so later changes are
    // measured against it.
    const float offsetAtQuarter = processor.getRotaryModule().getAllpassOffset (0);
    EXPECT_GT (offsetAtQuarter, 0.0f);

    // Once prepared, a change is heard from the next block on.
    depth.setValueNotifyingHost (0.9f);
    // The table updates at once, but the engine only takes the new value in the next processBlock.
    EXPECT_EQ (processor.getParameterFromIndex (4), 0.9f);
    auto buffer = noiseBuffer (2, 64);
    process (processor, buffer);
    EXPECT_EQ (processor.getRotaryModule().getParameter (4), 0.9f);
    EXPECT_NE (processor.getRotaryModule().getAllpassOffset (0), offsetAtQuarter);
}

TEST (Processor, OutOfRangeIndicesAndValuesAreRefused)
{
    LumikerWhirlaneAudioProcessor processor;
    // Indices outside 0..13 read as 0, and writes to them do nothing. The calls below only have to
    // return without touching any parameter.
    EXPECT_EQ (processor.getParameterFromIndex (14), 0.0f);
    EXPECT_EQ (processor.getParameterFromIndex (-1), 0.0f);
    processor.setParameterFromIndex (14, 0.5f);
    processor.setParameterFromIndex (-1, 0.5f);
    processor.setParameterNotifyingHostFromIndex (99, 0.5f);
    processor.parameterValueChanged (20, 0.5f);

    struct Case
    {
        float value, stored;
    };
    // Values are clamped into 0..1 and NaN is stored as 0: 7 becomes 1, -3 becomes 0, and 0.3 is
    // kept as it is.
    for (const auto& c : { Case { std::nanf (""), 0.0f }, Case { 7.0f, 1.0f }, Case { -3.0f, 0.0f }, Case { 0.3f, 0.3f } })
    {
        processor.setParameterFromIndex (5, c.value);
        EXPECT_EQ (processor.getParameterFromIndex (5), c.stored) << c.value;
    }

    // The notifying setter changes both the host parameter and the table, so the two agree
    // afterwards.
    processor.setParameterNotifyingHostFromIndex (5, 0.75f);
    EXPECT_EQ (processor.getParameters()[5]->getValue(), 0.75f);
    EXPECT_EQ (processor.getParameterFromIndex (5), 0.75f);
}

TEST (Processor, OddRatesAndBlockSizesAreSafe)
{
    struct Case
    {
        double rate;
        int block;
        bool effectRuns;
    };
    // Rates of 0, negative, NaN or 1e9 leave the effect off and pass audio through unchanged. Odd
    // block sizes at valid rates still run the effect.
    const Case cases[] = {
        { 0.0, 512, false }, { -44100.0, 512, false }, { std::nan (""), 512, false }, { 1.0e9, 512, false },
        { 8000.0, 0, true }, { 384000.0, -5, true },   { 44100.0, 8192, true },
    };
    for (const auto& c : cases)
    {
        LumikerWhirlaneAudioProcessor processor;
        processor.prepareToPlay (c.rate, c.block);
        // Lengths of 700 and 8192 go beyond most announced block sizes, and the output must still
        // be finite.
        for (int samples : { 0, 1, 700, 8192 })
        {
            auto buffer = noiseBuffer (2, samples, samples);
            const auto input = buffer;
            process (processor, buffer);
            for (int ch = 0; ch < 2; ++ch)
            {
                for (int i = 0; i < samples; ++i)
                {
                    ASSERT_TRUE (std::isfinite (buffer.getSample (ch, i))) << c.rate;
                }
            }
            // Cases where the effect is off must return the input exactly, for every length.
            if (! c.effectRuns)
            {
                EXPECT_TRUE (buffersEqual (buffer, input)) << c.rate;
            }
        }
    }
}
