/*
 * Parses with strtod and rejects empty text, trailing characters and non-finite results, such as
 * "0.5x", "inf" or "1e999".
 */
#include "tools/render/NumberText.h"

#include <cmath>
#include <cstdlib>

std::optional<double> NumberText::parse (const juce::String& text)
{
    const auto digits = text.trim().toStdString();
    char* end = nullptr;
    const double value = std::strtod (digits.c_str(), &end);

    if (digits.empty() || end != digits.c_str() + digits.size() || ! std::isfinite (value))
        return std::nullopt;
    return value;
}
