/*
 * Loads the built plug-in through HostedWhirlane and checks what a host reads from it: the bundle
 * description, MIDI flags, parameter IDs, names, defaults, step counts and texts, and which bus
 * layouts it accepts. Every fixture test first asserts that loading succeeded. The layout and
 * rotation suites are parameterised over case tables, and each case is printed and named by its
 * name field. Bypass is checked bit for bit against the input. Rotation is checked by reducing a
 * level envelope of a steady chord to its strongest component between 1 and 20 Hz and comparing
 * that with the expected rotor rate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <vector>

#include "tests/support/ExpectedParameters.h"
#include "tests/support/HostedWhirlane.h"

// What a DAW sees when it loads the built bundle: its description, its parameters,
// its bus layouts and its audio.

namespace
{
// The VST3 wrapper publishes each parameter under a hash of its string ID, top bit
// cleared so no host sees a negative number.
juce::String vst3ParameterId (const char* id)
{
    // hashCode gives a signed int, and casting to uint32 before the mask keeps its bit pattern: a
    // hash of -5 (0xFFFFFFFB) becomes 0x7FFFFFFB, printed as 2147483643.
    return juce::String ((juce::uint32) juce::String (id).hashCode() & 0x7fffffffu);
}

// Reads the string ID the host exposes for a parameter. A parameter that is not a
// HostedAudioProcessorParameter yields an empty string, so an ID comparison fails instead of
// dereferencing null.
juce::String hostedId (juce::AudioProcessorParameter& parameter)
{
    auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (&parameter);
    return hosted != nullptr ? hosted->getParameterID() : juce::String();
}

constexpr double pi = 3.14159265358979323846;
// Distance between neighbouring choices of a choice parameter spread over 0 to 1 in 18 steps.
// Choice k sits at k/18, so 0 is the first and 1.0 the last, where the text table expects 8/1 and
// 1/32T.
constexpr float syncStep = 1.0f / 18.0f;
// Choice indices used with syncStep: index 8 is expected to read 1/4 and to turn at 2 Hz when
// synced at 120 bpm, and index 11 to turn at 4 Hz.
constexpr int rateSyncQuarter = 8;
constexpr int rateSyncEighth = 11;

// Equal partials of 500 Hz: a 2 ms window holds whole periods of all of them, so a steady
// chord alone gives a flat level envelope. A single tone is a poor probe here: the dry and
// the Doppler-shifted wet signal interfere, and at some pitches that ripple, at harmonics of
// the rotor rate, outweighs the rotation itself.
juce::AudioBuffer<float> chord (int channels, double seconds)
{
    // Truncated to whole samples. Every channel gets the same chord, and with five partials of 0.1
    // each the peak stays at or below 0.5.
    const int length = (int) (seconds * HostedWhirlane::sampleRate);
    juce::AudioBuffer<float> buffer (channels, length);
    for (int i = 0; i < length; ++i)
    {
        // Sums partials 1 to 5 of 500 Hz, that is 500, 1000, 1500, 2000 and 2500 Hz.
        double sample = 0.0;
        for (int partial = 1; partial <= 5; ++partial)
            sample += 0.1 * std::sin (2.0 * pi * 500.0 * partial * i / HostedWhirlane::sampleRate);
        for (int channel = 0; channel < channels; ++channel)
            buffer.setSample (channel, i, (float) sample);
    }
    return buffer;
}

juce::AudioBuffer<float> noise (int channels, int length, juce::int64 seed)
{
    // Seeded, so equal seeds give equal buffers across instances and runs. Samples are uniform in
    // -1 to 1, and each channel draws the next values from the one generator.
    juce::Random random (seed);
    juce::AudioBuffer<float> buffer (channels, length);
    for (int channel = 0; channel < channels; ++channel)
        for (int i = 0; i < length; ++i)
            buffer.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);
    return buffer;
}

// RMS of the channel in consecutive windows, from sample `start` on.
std::vector<double> levelEnvelope (const juce::AudioBuffer<float>& buffer, int channel, int start, int window)
{
    std::vector<double> envelope;
    const float* data = buffer.getReadPointer (channel);
    // A trailing part shorter than one window is dropped, so 2 s cut into 2 ms windows yields
    // about 1000 values.
    for (int begin = start; begin + window <= buffer.getNumSamples(); begin += window)
    {
        double sum = 0.0;
        for (int i = begin; i < begin + window; ++i)
            sum += (double) data[i] * data[i];
        envelope.push_back (std::sqrt (sum / window));
    }
    return envelope;
}

// The strongest frequency between 1 and 20 Hz in a Hann-windowed, mean-free envelope.
double dominantFrequency (const std::vector<double>& envelope, double envelopeRate)
{
    // Subtracting the mean removes the constant level, which would otherwise dominate the lowest
    // frequencies of the scan.
    double mean = 0.0;
    for (auto value : envelope)
        mean += value;
    mean /= (double) envelope.size();

    const auto n = envelope.size();
    std::vector<double> windowed (n);
    for (size_t i = 0; i < n; ++i)
        windowed[i] = (envelope[i] - mean) * (0.5 - 0.5 * std::cos (2.0 * pi * (double) i / (double) (n - 1)));

    // bestPower starts below any possible power, so the first probe always becomes the best.
    double bestHz = 0.0, bestPower = -1.0;
    // Brute-force DFT at about 1900 frequencies spaced 0.01 Hz, much finer than the 0.1 Hz
    // tolerance the rotation test allows. Only a strictly larger power replaces the best, so on a
    // tie the lower frequency is kept.
    for (double hz = 1.0; hz <= 20.0; hz += 0.01)
    {
        double re = 0.0, im = 0.0;
        for (size_t i = 0; i < n; ++i)
        {
            // envelopeRate is envelope values per second, so i / envelopeRate is the time of value
            // i in seconds.
            const double phase = 2.0 * pi * hz * (double) i / envelopeRate;
            re += windowed[i] * std::cos (phase);
            im += windowed[i] * std::sin (phase);
        }
        const double power = re * re + im * im;
        if (power > bestPower)
        {
            bestPower = power;
            bestHz = hz;
        }
    }
    return bestHz;
}

// Returns false at the first NaN or infinity in any channel.
bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                return false;
    return true;
}

class Vst3Host : public testing::Test
{
protected:
    // A failed ASSERT in SetUp skips the test body, so no test here runs against an unloaded
    // plug-in.
    void SetUp() override { ASSERT_TRUE (host.isLoaded()) << host.getLoadError().toStdString(); }

    HostedWhirlane host;
};
} // namespace

//==============================================================================
TEST (Vst3Description, IdentifiesAStereoModulationEffect)
{
    // A static call on the bundle, so this test needs no loaded instance and uses no fixture.
    const auto description = HostedWhirlane::describeBundle();

    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_EQ (description.name, "Lumiker Whirlane");
    EXPECT_EQ (description.manufacturerName, "Tavori");
    EXPECT_TRUE (description.category.contains ("Fx")) << description.category;
    EXPECT_TRUE (description.category.contains ("Modulation")) << description.category;
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
}

TEST_F (Vst3Host, NeitherTakesNorMakesMidi)
{
    EXPECT_FALSE (host.plugin().acceptsMidi());
    EXPECT_FALSE (host.plugin().producesMidi());
    EXPECT_FALSE (host.plugin().isMidiEffect());
}

//==============================================================================
TEST_F (Vst3Host, ParametersAppearInHostOrderWithTheirDefaults)
{
    const auto& parameters = host.plugin().getParameters();
    // ASSERT rather than EXPECT, so the loop below never indexes past the end of the list.
    ASSERT_GE (parameters.size(), numExpectedParameters);

    for (int index = 0; index < numExpectedParameters; ++index)
    {
        const auto& row = expectedParameters[index];
        // Parameters are matched by position, so the table's order must be the order the host
        // shows.
        auto& parameter = *parameters[index];
        SCOPED_TRACE (row.name);

        // The host sees the hashed ID, so the table's string ID is hashed the same way before
        // comparing.
        EXPECT_EQ (hostedId (parameter), vst3ParameterId (row.id));
        EXPECT_EQ (parameter.getName (1024), row.name);
        EXPECT_NEAR (parameter.getDefaultValue(), row.defaultValue, 1.0e-5f);
        EXPECT_NEAR (parameter.getValue(), row.defaultValue, 1.0e-5f);
        // The text at the default value checks the default and its display together.
        EXPECT_EQ (parameter.getText (parameter.getDefaultValue(), 1024), row.defaultText);
        EXPECT_EQ (parameter.getLabel(), row.label);
        // A steps value of 0 in the table marks a continuous parameter, which must report JUCE's
        // default step count.
        EXPECT_EQ (parameter.getNumSteps(), row.steps == 0 ? juce::AudioProcessor::getDefaultNumParameterSteps() : row.steps);
    }
}

TEST_F (Vst3Host, OnlyTheWrapperAddsParametersAfterOurs)
{
    const auto& parameters = host.plugin().getParameters();
    // Any trailing parameter must be one the wrapper adds; a list with no trailing parameters also
    // passes.
    for (int index = numExpectedParameters; index < parameters.size(); ++index)
    {
        const auto name = parameters[index]->getName (1024);
        EXPECT_TRUE (name == "Bypass" || name == "Program") << "unexpected parameter " << name;
    }
}

TEST_F (Vst3Host, ParameterTextsAcrossTheirRanges)
{
    struct TextRow
    {
        const char* id;
        float value;
        const char* text;
    };
    // Values are normalized 0 to 1 as the host sends them. The sync rows reach their choices
    // through multiples of syncStep, e.g. 12/18 for the choice expected to read 1/8T.
    const TextRow rows[] = {
        { "LWhl_000800", 0.0f, "Dry: 100%, Wet: 0%" },
        { "LWhl_000800", 1.0f, "Dry: 0%, Wet: 100%" },
        { "LWhl_000800", 0.5f, "Dry: 50%, Wet: 50%" },
        { "LWhl_000200", 0.0f, "0.00" },
        { "LWhl_000200", 0.5f, "5.00" },
        { "LWhl_000200", 1.0f, "20.00" },
        { "LWhl_000700", 0.0f, "10" },
        { "LWhl_000700", 1.0f, "1000" },
        { "LWhl_000201", 0.0f, "8/1" },
        { "LWhl_000201", 4.0f * syncStep, "1/2D" },
        { "LWhl_000201", rateSyncQuarter * syncStep, "1/4" },
        { "LWhl_000201", 12.0f * syncStep, "1/8T" },
        { "LWhl_000201", 1.0f, "1/32T" },
        { "LWhl_001000", 0.0f, "0" },
        { "LWhl_001000", 1.0f, "100" },
        { "LWhl_000300", 0.0f, "0.00" },
        { "LWhl_000300", 1.0f, "10.00" },
        { "LWhl_000000", 0.0f, "Off" },
    };

    for (const auto& row : rows)
    {
        // Looked up by the hashed ID, the way the host addresses parameters.
        auto* parameter = host.findParameter (vst3ParameterId (row.id));
        ASSERT_NE (parameter, nullptr) << row.id;
        EXPECT_EQ (parameter->getText (row.value, 1024), row.text) << row.id << " at " << row.value;
    }
}

//==============================================================================
TEST_F (Vst3Host, AcceptsMonoAndStereoLayoutsOnly)
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto surround = juce::AudioChannelSet::create5point1();

    struct LayoutRow
    {
        juce::AudioChannelSet in, out;
        bool accepted;
    };
    // Output may widen mono to stereo but never narrow stereo to mono, and a 5.1 bus on either
    // side is refused.
    const LayoutRow rows[] = {
        { mono, mono, true },          { mono, stereo, true },      { stereo, stereo, true },    { stereo, mono, false },
        { surround, surround, false }, { stereo, surround, false }, { surround, stereo, false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.in.getDescription() + " -> " + row.out.getDescription());
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (row.in);
        layout.outputBuses.add (row.out);

        // The layout query and actually applying the layout must both agree with the table.
        EXPECT_EQ (host.plugin().checkBusesLayoutSupported (layout), row.accepted);
        EXPECT_EQ (host.setLayout (row.in, row.out), row.accepted);
        if (row.accepted)
        {
            // Compared only for accepted rows; after a refused row the test makes no claim about
            // the current layout.
            EXPECT_TRUE (host.plugin().getBusesLayout() == layout);
        }
    }
}

//==============================================================================
namespace
{
struct LayoutCase
{
    const char* name;
    juce::AudioChannelSet in, out;
};

// Only the three layouts accepted above are run through audio.
const LayoutCase layoutCases[] = {
    { "MonoToMono", juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono() },
    { "MonoToStereo", juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo() },
    { "StereoToStereo", juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo() },
};

// GoogleTest calls PrintTo to show a parameter in failure messages, so cases appear by name rather
// than as raw bytes.
void PrintTo (const LayoutCase& layoutCase, std::ostream* out)
{
    *out << layoutCase.name;
}

class Vst3HostLayout : public testing::TestWithParam<LayoutCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (host.isLoaded()) << host.getLoadError().toStdString();
        ASSERT_TRUE (host.setLayout (GetParam().in, GetParam().out));
        // One buffer carries both input and output, so it needs as many channels as the wider bus:
        // 2 for mono to stereo.
        channels = juce::jmax (GetParam().in.size(), GetParam().out.size());
    }

    // The input as the host hands it over: only the input bus carries signal.
    juce::AudioBuffer<float> hostInput (juce::AudioBuffer<float> signal)
    {
        // Starts at the input's channel count, so for mono to stereo channel 1 is cleared and only
        // channel 0 carries noise.
        for (int channel = GetParam().in.size(); channel < signal.getNumChannels(); ++channel)
            signal.clear (channel, 0, signal.getNumSamples());
        return signal;
    }

    HostedWhirlane host;
    int channels = 0;
};
} // namespace

TEST_P (Vst3HostLayout, BypassedPassesAudioThroughBitForBit)
{
    host.prepare();
    // Sets the parameter whose text at 0 the text table expects to read Off.
    host.setParameter (vst3ParameterId ("LWhl_000000"), 0.0f);

    // Well past the bypass fade before anything is compared.
    auto settle = hostInput (noise (channels, 24 * HostedWhirlane::blockSize, 1));
    // 24 blocks of seed-1 noise. The compared part uses seed 2, so the audio used for settling
    // stays out of the comparison.
    host.process (settle);

    const auto input = hostInput (noise (channels, 16 * HostedWhirlane::blockSize, 2));
    auto output = input;
    // Processed in place on a copy, so input keeps the original samples.
    host.process (output);

    for (int channel = 0; channel < GetParam().out.size(); ++channel)
    {
        // Each output channel is compared with the input channel feeding it; for mono to stereo
        // both outputs are compared with input channel 0.
        const int source = juce::jmin (channel, GetParam().in.size() - 1);
        // memcmp compares the float bits, so even -0 against +0 counts as a mismatch. first keeps
        // the index of the first mismatch for the message.
        int mismatches = 0, first = -1;
        for (int i = 0; i < output.getNumSamples(); ++i)
            if (std::memcmp (output.getReadPointer (channel) + i, input.getReadPointer (source) + i, sizeof (float)) != 0)
                if (mismatches++ == 0)
                    first = i;
        EXPECT_EQ (mismatches, 0) << "channel " << channel << ", first difference at sample " << first;
    }
}

TEST_P (Vst3HostLayout, DefaultsGiveFiniteAudibleOutput)
{
    host.prepare();
    auto buffer = hostInput (noise (channels, (int) HostedWhirlane::sampleRate / 2, 3));
    host.process (buffer);

    EXPECT_TRUE (allFinite (buffer));
    // The second half's RMS must exceed 0.05. Uniform noise in -1 to 1 has an RMS near 0.58, so
    // this only rules out silence or near silence.
    for (int channel = 0; channel < GetParam().out.size(); ++channel)
        EXPECT_GT (buffer.getRMSLevel (channel, buffer.getNumSamples() / 2, buffer.getNumSamples() / 2), 0.05f) << "channel " << channel;
}

// The name generator gives test names such as
// Layouts/Vst3HostLayout.DefaultsGiveFiniteAudibleOutput/MonoToStereo.
INSTANTIATE_TEST_SUITE_P (Layouts, Vst3HostLayout, testing::ValuesIn (layoutCases),
                          [] (const testing::TestParamInfo<LayoutCase>& info) { return std::string (info.param.name); });

//==============================================================================
namespace
{
struct RotationCase
{
    const char* name;
    std::vector<std::pair<const char*, float>> settings;
    double bpm;
    double expectedHz;
};

// Synced rates follow from the tempo. A quarter at 120 bpm lasts 0.5 s, giving 2 Hz; an eighth
// lasts 0.25 s, giving 4 Hz; a quarter at 150 bpm lasts 0.4 s, giving 2.5 Hz. RateHalf's 0.5 is
// also the value the text table expects to read 5.00.
const RotationCase rotationCases[] = {
    { "Defaults", {}, 120.0, 6.73 },
    { "RateHalf", { { "LWhl_000200", 0.5f } }, 120.0, 5.0 },
    { "RateLow", { { "LWhl_000200", 0.3f } }, 120.0, 2.333 },
    { "RateHigh", { { "LWhl_000200", 0.8f } }, 120.0, 12.0 },
    { "SyncQuarterAt120", { { "LWhl_001200", 1.0f }, { "LWhl_000201", rateSyncQuarter* syncStep } }, 120.0, 2.0 },
    { "SyncEighthAt120", { { "LWhl_001200", 1.0f }, { "LWhl_000201", rateSyncEighth* syncStep } }, 120.0, 4.0 },
    { "SyncQuarterAt150", { { "LWhl_001200", 1.0f }, { "LWhl_000201", rateSyncQuarter* syncStep } }, 150.0, 2.5 },
};

void PrintTo (const RotationCase& rotationCase, std::ostream* out)
{
    *out << rotationCase.name;
}

// Has no SetUp, so the test itself asserts the load before setting tempo and parameters.
class Vst3HostRotation : public testing::TestWithParam<RotationCase>
{
protected:
    HostedWhirlane host;
};
} // namespace

TEST_P (Vst3HostRotation, LevelEnvelopeTurnsAtTheRotorRate)
{
    ASSERT_TRUE (host.isLoaded()) << host.getLoadError().toStdString();
    // Tempo and parameters are set before prepare, so prepare already sees the case's settings.
    host.setTempo (GetParam().bpm);
    for (const auto& [id, value] : GetParam().settings)
        host.setParameter (vst3ParameterId (id), value);
    host.prepare();

    // A 2.5 s stereo chord. The first 0.5 s is skipped below, leaving 2 s of envelope, which is
    // several rotor turns even at 2 Hz.
    auto buffer = chord (2, 2.5);
    host.process (buffer);
    // 2 ms windows hold one full period of every partial, and the envelope runs at 500 values per
    // second.
    const int window = (int) (0.002 * HostedWhirlane::sampleRate);
    const auto envelope = levelEnvelope (buffer, 0, (int) (0.5 * HostedWhirlane::sampleRate), window);

    // Only channel 0 is analysed, and the strongest envelope frequency must lie within 0.1 Hz of
    // the case's rate.
    EXPECT_NEAR (dominantFrequency (envelope, HostedWhirlane::sampleRate / window), GetParam().expectedHz, 0.1);
}

INSTANTIATE_TEST_SUITE_P (Settings, Vst3HostRotation, testing::ValuesIn (rotationCases),
                          [] (const testing::TestParamInfo<RotationCase>& info) { return std::string (info.param.name); });
