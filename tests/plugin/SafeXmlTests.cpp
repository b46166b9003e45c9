/*
 * Checks SafeXml's parse and parseBytes against JUCE's own parser and against the limits SafeXml
 * enforces. Several kinds of document must parse into trees that JUCE's parser treats as
 * equivalent: ones JUCE wrote, ones the processor wrote, one written by hand, and every factory
 * preset. DTDs, repeated attributes, stray control characters, NULs, out-of-range character
 * references, unclosed elements, oversize documents and nesting deeper than 32 levels must each
 * yield null. The last test works on whole files: it writes a preset and a settings file, puts a
 * byte-order mark in front of each on disk, and reads them back through the processor and
 * PluginSettings.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"
#include "plugin/PluginSettings.h"
#include "plugin/SafeXml.h"

namespace
{
// Builds depth opening tags followed by as many closing ones, so nested (3) gives
// <a><a><a></a></a></a>, a well-formed tree exactly depth levels deep.
juce::String nested (int depth)
{
    return juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth);
}

// Rewrites the file as the three byte-order-mark bytes followed by its old content. It returns
// false if the file cannot be read or replaced, so callers can assert on the result.
bool prependByteOrderMark (const juce::File& file)
{
    juce::MemoryBlock bytes ("\xEF\xBB\xBF", 3);
    juce::MemoryBlock content;
    if (! file.loadFileAsData (content))
        return false;
    bytes.append (content.getData(), content.getSize());
    return file.replaceWithData (bytes.getData(), bytes.getSize());
}
} // namespace

// Whatever JUCE's writer produced, and the hand-written forms JUCE's parser has always taken,
// must come out as the same tree JUCE's parser builds from them.
TEST (SafeXml, ReadsOurDocumentsAsJucesParserDoes)
{
    // The attribute mixes characters the writer must escape (ampersand, quotes, angle brackets,
    // apostrophe, line feed, tab, a control character) with multibyte UTF-8. The text keeps its
    // leading and trailing spaces, so both escaping and whitespace handling are compared.
    juce::XmlElement written ("tavoriPatch");
    auto* channel = written.createNewChildElement ("Channel");
    channel->setAttribute ("presetPath",
                           juce::CharPointer_UTF8 ("/A & B \"q\" <1> 'x'\n\t\x01 Gr\xc3\xbc\xc3\x9f"
                                                   "e.lwhlp"));
    channel->createNewChildElement ("Value")->addTextElement ("  0.5 & <more>  ");
    written.createNewChildElement ("Empty");

    LumikerWhirlaneAudioProcessor processor;
    // The hand-written entry covers a declaration, a comment, CRLF line ends, a single-quoted
    // attribute, named and numeric character references, a processing instruction and CDATA.
    juce::StringArray documents { written.toString(), processor.writePreset (false)->toString(),
                                  processor.writeCurrentProgram()->toString(),
                                  "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<!-- saved by hand -->\r\n<tavoriPatch v='1.0'>\r\n"
                                  "<Value property=\"rate\">&amp;&quot;&apos;&lt;&gt;&#10;&#x41;&#65;</Value>\r\n"
                                  "<?editor note?><Value><![CDATA[<not an element> & ]]>0.3</Value>  \r\n</tavoriPatch>\r\n" };
    // The four fixed documents alone cannot pass the size check below, so it also fails if fewer
    // than two factory presets were found.
    for (const auto& preset : juce::File (WHIRLANE_FACTORY_PRESETS).findChildFiles (juce::File::findFiles, false, "*.lwhlp"))
        documents.add (preset.loadFileAsString());
    ASSERT_GT (documents.size(), 5);

    for (const auto& text : documents)
    {
        const auto ours = SafeXml::parse (text);
        const auto juces = juce::parseXML (text);
        ASSERT_NE (ours, nullptr) << text;
        ASSERT_NE (juces, nullptr) << text;
        // With false, isEquivalentTo also requires the attributes to be in the same order, which
        // matters because readers take attributes by position.
        EXPECT_TRUE (ours->isEquivalentTo (juces.get(), false)) << text << "\nread as\n" << ours->toString();
    }
}

TEST (SafeXml, RefusesWhatNoDocumentOfOursHolds)
{
    // Each entry pairs a label, printed on failure, with raw bytes; std::string with an explicit
    // length keeps the embedded NUL.
    const std::pair<const char*, std::string> refused[] = {
        { "a declared DTD", "<!DOCTYPE tavoriPatch [<!ENTITY a \"aaaa\">]><tavoriPatch>&a;</tavoriPatch>" },
        // The readers take attributes by position.
        { "a repeated attribute", "<tavoriPatch><Properties a=\"1\" b=\"2\" a=\"3\"/></tavoriPatch>" },
        { "a control character", "<tavoriPatch>\x1b</tavoriPatch>" },
        { "a NUL", std::string ("<tavoriPatch/>\0<x/>", 19) },
        { "a character reference beyond Unicode", "<tavoriPatch>&#x110000;</tavoriPatch>" },
        { "an unclosed element", "<tavoriPatch><Properties>" },
        { "a byte-order mark alone", "\xEF\xBB\xBF" },
    };
    for (const auto& [what, text] : refused)
        EXPECT_EQ (SafeXml::parseBytes (text.data(), text.size()), nullptr) << what;
}

// XML allows tab, line feed and carriage return, and no other control character.
TEST (SafeXml, EveryControlCharacterButTabAndLineEndsIsRefused)
{
    // Puts every byte from 0x00 to 0x1F between two text characters; the parse must succeed
    // exactly when the byte is tab, line feed or carriage return.
    for (int c = 0x00; c < 0x20; ++c)
    {
        const std::string text = std::string ("<tavoriPatch a=\"1\">x") + (char) c + "y</tavoriPatch>";
        const bool allowed = c == '\t' || c == '\n' || c == '\r';
        EXPECT_EQ (SafeXml::parseBytes (text.data(), text.size()) != nullptr, allowed) << "character " << c;
    }
}

// The size limit is the document's: a byte-order mark in front does not count.
TEST (SafeXml, ByteOrderMarkBeforeADocumentOfTheLimitIsRead)
{
    // Pads a comment with spaces so the document is exactly size bytes long; open and close take
    // 17 bytes each, so document (40) holds 6 spaces.
    const auto document = [] (juce::int64 size) {
        const std::string open = "<tavoriPatch><!--", close = "--></tavoriPatch>";
        return open + std::string ((size_t) size - open.size() - close.size(), ' ') + close;
    };
    const std::string mark = "\xEF\xBB\xBF";
    // Both strings also carry the three-byte mark, so atLimit is maxFileSize + 3 bytes long. It
    // can parse only if the mark is left out of the size count, while overLimit shows the limit
    // still applies to the document itself.
    const auto atLimit = mark + document (SafeXml::maxFileSize);
    const auto overLimit = mark + document (SafeXml::maxFileSize + 1);
    EXPECT_NE (SafeXml::parseBytes (atLimit.data(), atLimit.size()), nullptr);
    EXPECT_EQ (SafeXml::parseBytes (overLimit.data(), overLimit.size()), nullptr);
}

// JUCE walks its trees recursively; 32 levels is far beyond our documents' five.
TEST (SafeXml, NestingIsReadUpToThirtyTwoLevels)
{
    // The very deep case shows that refusal holds far past the limit, not just one level over it.
    EXPECT_NE (SafeXml::parse (nested (32)), nullptr);
    EXPECT_EQ (SafeXml::parse (nested (33)), nullptr);
    EXPECT_EQ (SafeXml::parse (nested (100000)), nullptr);
}

// Many text editors put a UTF-8 byte-order mark before what they save.
TEST (SafeXml, FilesBeginningWithAByteOrderMarkAreRead)
{
    const juce::TemporaryFile folder;
    ASSERT_TRUE (folder.getFile().createDirectory());

    LumikerWhirlaneAudioProcessor writer;
    // Parameter index 6 is moved away from its default so that the read-back below proves the file
    // was really applied.
    writer.getParameters()[6]->setValueNotifyingHost (0.33f);
    const auto preset = folder.getFile().getChildFile ("Edited.lwhlp");
    ASSERT_TRUE (writer.savePresetFile (preset));
    ASSERT_TRUE (prependByteOrderMark (preset));

    LumikerWhirlaneAudioProcessor reader;
    EXPECT_EQ (reader.loadPresetFile (preset), LumikerWhirlaneAudioProcessor::presetApplied);
    EXPECT_FLOAT_EQ (reader.getParameters()[6]->getValue(), 0.33f);
    // A false result means the reader's live values match what the file with the mark holds.
    EXPECT_FALSE (reader.comparePresetFile (preset));

    // Non-default values for all three fields, so a reader that fell back to its defaults would
    // fail every check below.
    PluginSettings saved;
    saved.defaultWidth = 795;
    saved.defaultHeight = 975;
    saved.v100Copied = true;
    const auto settingsFile = folder.getFile().getChildFile ("LumikerWhirlane.setting");
    ASSERT_TRUE (saved.write (settingsFile));
    ASSERT_TRUE (prependByteOrderMark (settingsFile));

    PluginSettings settings;
    settings.read (settingsFile);
    EXPECT_EQ (settings.defaultWidth, 795);
    EXPECT_EQ (settings.defaultHeight, 975);
    EXPECT_TRUE (settings.v100Copied);
    // Removes the folder and its contents explicitly; the TemporaryFile here only supplies a
    // unique path.
    folder.getFile().deleteRecursively();
}
