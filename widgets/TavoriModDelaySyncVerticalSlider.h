#pragma once

#include "dsp/WhirlaneMapping.h"
#include "widgets/TavoriVerticalSlider.h"

// The fader of the tempo-synced rate: one step per note value, shown as note divisions.
class TavoriModDelaySyncVerticalSlider : public TavoriVerticalSlider
{
public:
    explicit TavoriModDelaySyncVerticalSlider (const juce::String& name);

    juce::String getTextFromValue (double value) override;
    // A key moves one division; a page moves three (dotted, straight, triplet).
    Tavori::KeySteps keySteps() const override { return { 1.0 / lastIndex, 3.0 / lastIndex }; }

private:
    static constexpr double lastIndex = WhirlaneMapping::lastSyncIndex;
};
