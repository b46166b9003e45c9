/*
 * Builds and reads the elements of the preset XML: createRoot and createProperties make the fixed
 * header, createValue writes one parameter, and decodeValue reads one back as a normalised value.
 * The kind of a parameter is chosen by maxValue. A negative value means the parameter is not
 * stored, zero means a switch stored as "true" or "false", and a positive value means a number.
 * Choice parameters are written as whole steps, other parameters as the float itself.
 */
#include "plugin/PresetDocument.h"

#include "dsp/Whirlane.h"
#include "plugin/NormalisedValue.h"

std::unique_ptr<juce::XmlElement> PresetDocument::createRoot()
{
    auto root = std::make_unique<juce::XmlElement> (rootName);
    root->setAttribute ("version", "1.0");
    root->createNewChildElement ("DeviceName")->addTextElement (WHIRLANE_PRODUCT_NAME);
    return root;
}

std::unique_ptr<juce::XmlElement> PresetDocument::createProperties()
{
    auto properties = std::make_unique<juce::XmlElement> (propertiesName);
    properties->setAttribute ("deviceProductID", productId);
    properties->setAttribute ("deviceVersion", deviceVersion);
    properties->setAttribute ("presetVersion", presetVersion);
    return properties;
}

std::unique_ptr<juce::XmlElement> PresetDocument::createValue (const juce::String& name, int maxValue, bool isChoice, float value)
{
    // The caller gets a null pointer and writes no element for this parameter.
    if (maxValue < 0)
        return {};

    auto element = std::make_unique<juce::XmlElement> ("Value");
    element->setAttribute ("property", name);

    if (maxValue == 0)
    {
        element->setAttribute ("type", "boolean");
        element->addTextElement (Whirlane::isSwitchOn (value) ? "true" : "false");
    }
    else if (isChoice)
    {
        element->setAttribute ("type", "number");
        // Example: maxValue 4 and value 0.5 store "2".
        element->addTextElement (juce::String (juce::roundToInt ((float) maxValue * value)));
    }
    else
    {
        element->setAttribute ("type", "number");
        // Five decimals are kept, so 0.123456 is stored as "0.12346".
        element->addTextElement (juce::String (value, 5));
    }
    return element;
}

float PresetDocument::storedBoolean (const juce::XmlElement& element)
{
    // Any text other than "true", after trimming, reads as off.
    return element.getAllSubText().trim() == "true" ? 1.0f : 0.0f;
}

std::optional<float> PresetDocument::decodeValue (const TavoriParameterMap& map, const juce::XmlElement& element)
{
    // The name is read from the element's first attribute, which is where createValue puts
    // "property". An element with that attribute in another position does not match.
    if (map.maxValue < 0 || element.getAttributeValue (0) != map.name)
        return std::nullopt;

    if (map.maxValue == 0)
        return storedBoolean (element);

    const float number = element.getAllSubText().getFloatValue();
    // For a choice, the tiny addition keeps the quotient just below the step: "2" with maxValue 4
    // gives slightly less than 0.5.
    return clampNormalised (map.isChoice ? number / ((float) map.maxValue + 0.000001f) : number / (float) map.maxValue);
}

bool PresetDocument::isDocument (const juce::XmlElement* document)
{
    return document != nullptr && document->hasTagName (rootName);
}

juce::XmlElement* PresetDocument::findProperties (const juce::XmlElement& document)
{
    return document.getChildByName (propertiesName);
}
