// The settings file: any bytes load; what a save writes loads back to the same content (a
// second save writes the same bytes); a value set and saved comes back as its first line,
// and no value can add a line to the file.
#include "FuzzInput.h"

#include "framework/core/tyxIniFile.h"

#include <algorithm>

namespace {

int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// What a saved and reloaded text becomes: cut at its first line break, blanks trimmed.
tyxString firstLineTrimmed(const tyxString& text)
{
    tyxString result = text;
    for (int i = 0; i < result.length(); ++i) {
        if (result.charAt(i) == u'\r' || result.charAt(i) == u'\n') {
            result = result.left(i);
            break;
        }
    }
    return result.trim();
}

// Cuts a name before the first of the characters that end it in the file.
tyxString nameUpTo(const tyxString& text, const char16_t* stops)
{
    const std::u16string_view t = text.view();
    const std::size_t end = t.find_first_of(stops);
    tyxString name(t.substr(0, end));
    return name.trim();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::string& folder = fuzzScratchFolder();
    const std::string source = folder + "/source.ini";
    const std::string first = folder + "/first.ini";
    const std::string second = folder + "/second.ini";

    const tyxString section = nameUpTo(input.text(), u"]\r\n");
    tyxString key = nameUpTo(input.text(), u"=\r\n");
    if (key.isEmpty())
        key = u"key";
    const tyxString value = input.units();
    writeFuzzFile(source, input.rest());

    tyxIniFile file;
    FUZZ_CHECK(file.load(utf8ToWide(source)));
    if (file.saveAs(utf8ToWide(first), true)) {
        tyxIniFile again;
        FUZZ_CHECK(again.load(utf8ToWide(first)));
        FUZZ_CHECK(again.saveAs(utf8ToWide(second), true));
        FUZZ_CHECK(readFuzzFile(first) == readFuzzFile(second));
    }

    // The same entry set to a one-word value and to the fuzzed one: same lines either way.
    file.setValue(section, key, u"x");
    FUZZ_CHECK(file.saveAs(utf8ToWide(first), true));
    file.setValue(section, key, value);
    FUZZ_CHECK(file.saveAs(utf8ToWide(second), true));
    FUZZ_CHECK(lineCount(readFuzzFile(first)) == lineCount(readFuzzFile(second)));
    tyxIniFile reloaded;
    FUZZ_CHECK(reloaded.load(utf8ToWide(second)));
    // Lone surrogates are written as U+FFFD; compare what UTF-8 can hold.
    FUZZ_CHECK(reloaded.getValue(section, key) == firstLineTrimmed(utf8ToWide(value.toUtf8())));
    return 0;
}
