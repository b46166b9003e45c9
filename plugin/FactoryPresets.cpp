/*
 * Holds the factory presets as lists of host-parameter names with normalised values. applyTo sets
 * those values on a processor, and writeAll saves each preset through a fresh processor's own
 * preset writer. The rotor rates are derived from frequencies in Hz, and sync choices from note
 * indices.
 */
#include "plugin/FactoryPresets.h"

#include "dsp/WhirlaneParameters.h"
#include "plugin/PluginProcessor.h"

namespace FactoryPresets
{
namespace
{
// Normalised value of a free rotor rate in Hz: the inverse of (9^v - 1) * 2.5.
float rateFor (float hz)
{
    // For example, 0.8 Hz gives ln(1.32) / ln(9), about 0.126. 20 Hz gives 1 and 0 Hz gives 0.
    return std::log (hz / 2.5f + 1.0f) / std::log (9.0f);
}

float note (int index)
{
    // Maps a choice index evenly onto 0..1, so index 0 gives 0 and lastSyncIndex gives 1.
    return (float) index / (float) WhirlaneMapping::lastSyncIndex;
}

// The engine's own defaults of the continuous controls (all in the middle), as a plain
// starting point.
std::vector<Setting> neutral()
{
    std::vector<Setting> settings;
    // Only number parameters are included, so the switches keep their factory states.
    for (const auto& parameter : WhirlaneParameters::all)
        if (parameter.kind == WhirlaneParameters::Kind::number)
            settings.push_back ({ parameter.hostName, parameter.moduleDefault });
    return settings;
}
} // namespace

void applyTo (LumikerWhirlaneAudioProcessor& processor, const Preset& preset)
{
    // Each setting is matched against every parameter by host name. A name that matches no
    // parameter is skipped without notice, and the change is reported to the host.
    for (const auto& setting : preset.settings)
        for (auto* parameter : processor.getParameters())
            if (parameter->getName (100) == setting.parameter)
                parameter->setValueNotifyingHost (setting.value);
}

const std::vector<Preset>& all()
{
    // Built once, on the first call. An empty settings list, as in "Black Hole", leaves the
    // factory defaults unchanged, and switches are set with 1 or 0.
    static const std::vector<Preset> presets {
        { "Black Hole", "the factory sound every program starts with", {} },
        { "Init", "neutral middle settings, a plain starting point", neutral() },
        { "Slow Chorale",
          "slow rotor, gentle pulse, wide and soft",
          { { "rate", rateFor (0.8f) },
            { "depth", 0.6f },
            { "distance", 0.35f },
            { "intensity", 0.8f },
            { "stereoOn", 1 },
            { "width", 0.7f },
            { "mix", 0.5f } } },
        { "Fast Tremolo",
          "fast rotor with a deep level pulse",
          { { "rate", rateFor (7.5f) },
            { "depth", 0.7f },
            { "distance", 1.0f },
            { "intensity", 0.6f },
            { "stereoOn", 1 },
            { "width", 0.6f } } },
        { "Quarter Note Sync",
          "one turn per beat at the host tempo",
          { { "syncOn", 1 }, { "rateSync", note (8) }, { "stereoOn", 1 }, { "width", 0.7f }, { "distance", 0.6f } } },
        { "Dotted Eighth Sync",
          "tempo-locked, turning on dotted eighths",
          { { "syncOn", 1 }, { "rateSync", note (10) }, { "stereoOn", 1 }, { "width", 0.8f }, { "depth", 0.7f } } },
        { "Wide Stereo Sweep",
          "slow, full-width sweep through the stereo field",
          { { "rate", rateFor (2.0f) }, { "stereoOn", 1 }, { "width", 1.0f }, { "distance", 0.3f }, { "intensity", 0.7f } } },
        { "Subtle Doppler",
          "a light pitch wobble, mostly dry",
          { { "rate", rateFor (1.5f) }, { "intensity", 0.3f }, { "depth", 0.3f }, { "distance", 0.15f }, { "mix", 0.35f } } },
        { "Crossover Shift",
          "drum and horn in opposition, crossover raised",
          { { "crossoverShiftOn", 1 }, { "crossoverFreq", 0.6f }, { "rate", rateFor (6.0f) }, { "stereoOn", 1 }, { "width", 0.6f } } },
        { "Mono Compatible",
          "all movement in level and pitch, nothing in the stereo field",
          { { "stereoOn", 0 }, { "width", 0.0f }, { "rate", rateFor (6.0f) }, { "distance", 0.6f } } },
        { "Reversed Stereo",
          "the rotor turning the other way round",
          { { "stereoOn", 1 }, { "reverseOn", 1 }, { "width", 0.8f }, { "rate", rateFor (5.5f) } } },
        { "Low Drum Growl",
          "low crossover, strong Doppler, slower turn",
          { { "crossoverFreq", 0.15f }, { "intensity", 1.0f }, { "rate", rateFor (3.0f) }, { "distance", 0.5f }, { "mix", 0.65f } } },
    };
    return presets;
}

bool writeAll (const juce::File& folder)
{
    // Fails at once if the folder cannot be created.
    if (! folder.createDirectory())
        return false;

    bool written = true;
    for (const auto& preset : all())
    {
        // A new processor for each preset makes every preset start from the factory defaults, so
        // settings from one preset never carry into the next.
        LumikerWhirlaneAudioProcessor processor;
        applyTo (processor, preset);
        // The save is called before && is checked, so one failed file does not stop the remaining
        // presets from being written.
        written = processor.savePresetFile (folder.getChildFile (juce::String (preset.name) + "." + processor.presetExtension)) && written;
    }
    return written;
}
} // namespace FactoryPresets
