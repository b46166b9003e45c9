/*
 * Writes the Turtle text for the control ports and the factory presets. writeControlPorts emits
 * one port per processor parameter, in order, and takes kind, symbol, range and default from
 * Lv2ControlPorts, so the bundle agrees with the runtime conversion. writePresetDeclarations names
 * each preset and points to presets.ttl. writePresets loads each preset into a fresh processor and
 * writes every parameter's port value. Both preset writers name presets through writePresetHead,
 * so the subjects match.
 */
#include "plugin/Lv2Turtle.h"

#include <cstdio>

#include "plugin/FactoryPresets.h"
#include "plugin/Lv2ControlPorts.h"
#include "plugin/PluginProcessor.h"

namespace Lv2Turtle
{
namespace
{
juce::String quoted (const juce::String& text)
{
    // Backslashes are escaped before quotes, so the backslash added in front of a quote is not
    // doubled again.
    return "\"" + text.replace ("\\", "\\\\").replace ("\"", "\\\"") + "\"";
}

// The preset's subject, up to the statements that follow its label.
void writePresetHead (juce::OutputStream& out, const juce::String& pluginUri, size_t index, const char* name)
{
    // Presets are numbered from 1: index 0 becomes <uri:preset1>.
    out << "<" << pluginUri << ":preset" << (int) index + 1 << ">\n"
        << "\ta pset:Preset ;\n"
        << "\tlv2:appliesTo <" << pluginUri << "> ;\n"
        << "\trdfs:label " << quoted (name) << " ;\n";
}

void writeScalePoints (juce::OutputStream& out, const juce::AudioProcessorParameter& parameter)
{
    const int last = Lv2ControlPorts::maximumOf (parameter);
    out << "\t\tlv2:scalePoint ";
    for (int index = 0; index <= last; ++index)
        out << (index == 0 ? "" : " , ") << "[ rdfs:label " << quoted (parameter.getText ((float) index / (float) last, 1024))
            << " ; rdf:value " << index << " ]";
    out << " ;\n";
}

void writePort (juce::OutputStream& out, const juce::AudioProcessorParameter& parameter, uint32_t index)
{
    const auto kind = Lv2ControlPorts::kindOf (parameter);
    out << " , [\n"
        << "\t\ta lv2:InputPort , lv2:ControlPort ;\n"
        << "\t\tlv2:index " << (int) index << " ;\n"
        << "\t\tlv2:symbol " << quoted (Lv2ControlPorts::symbolOf (parameter)) << " ;\n"
        << "\t\tlv2:name " << quoted (parameter.getName (1024)) << " ;\n"
        << "\t\tlv2:default " << number (Lv2ControlPorts::toPort (parameter, parameter.getDefaultValue())) << " ;\n"
        << "\t\tlv2:minimum 0 ;\n"
        << "\t\tlv2:maximum " << Lv2ControlPorts::maximumOf (parameter) << " ;\n";
    if (kind == Lv2ControlPorts::Kind::toggle)
        out << "\t\tlv2:portProperty lv2:integer , lv2:toggled ;\n";
    if (kind == Lv2ControlPorts::Kind::choice)
    {
        out << "\t\tlv2:portProperty lv2:integer , lv2:enumeration ;\n";
        writeScalePoints (out, parameter);
    }
    out << "\t]";
}
} // namespace

juce::String number (float value)
{
    char text[32];
    // Nine significant digits are enough for every float to read back exactly.
    std::snprintf (text, sizeof text, "%.9g", (double) value);
    return text;
}

void writeControlPorts (juce::OutputStream& out, juce::AudioProcessor& processor, uint32_t firstPortIndex)
{
    uint32_t index = firstPortIndex;
    for (const auto* parameter : processor.getParameters())
        writePort (out, *parameter, index++);
}

void writePresetDeclarations (juce::OutputStream& out, const juce::String& pluginUri)
{
    const auto& presets = FactoryPresets::all();
    for (size_t i = 0; i < presets.size(); ++i)
    {
        writePresetHead (out, pluginUri, i, presets[i].name);
        out << "\trdfs:seeAlso <presets.ttl> .\n\n";
    }
}

void writePresets (juce::OutputStream& out, const juce::String& pluginUri)
{
    out << "@prefix lv2:  <http://lv2plug.in/ns/lv2core#> .\n"
           "@prefix pset: <http://lv2plug.in/ns/ext/presets#> .\n"
           "@prefix rdfs: <http://www.w3.org/2000/01/rdf-schema#> .\n\n";

    const auto& presets = FactoryPresets::all();
    for (size_t i = 0; i < presets.size(); ++i)
    {
        // A fresh processor per preset means no preset inherits values left by the one before.
        LumikerWhirlaneAudioProcessor processor;
        FactoryPresets::applyTo (processor, presets[i]);

        writePresetHead (out, pluginUri, i, presets[i].name);
        out << "\tlv2:port ";
        bool first = true;
        for (const auto* parameter : processor.getParameters())
        {
            // Values go through toPort, the conversion the running plug-in uses, so a switch is
            // written as 0 or 1 and a choice as its index.
            out << (first ? "" : " , ") << "[\n\t\tlv2:symbol " << quoted (Lv2ControlPorts::symbolOf (*parameter)) << " ;\n"
                << "\t\tpset:value " << number (Lv2ControlPorts::toPort (*parameter, parameter->getValue())) << "\n\t]";
            first = false;
        }
        out << " .\n\n";
    }
}
} // namespace Lv2Turtle
