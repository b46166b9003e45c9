#pragma once

#include "widgets/TavoriVerticalSlider.h"

// The fader of the tempo-synced rate: 19 steps, shown as note divisions.
class TavoriModDelaySyncVerticalSlider : public TavoriVerticalSlider
{
public:
    explicit TavoriModDelaySyncVerticalSlider (const juce::String& name);

    juce::String getTextFromValue (double value) override;
    // A key moves one division; a page moves three (dotted, straight, triplet).
    Tavori::KeySteps keySteps() const override { return { 1.0 / 18.0, 3.0 / 18.0 }; }
};
