#include "framework/core/tyxIniFile.h"

#include "framework/core/tyxFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<std::FILE, FileCloser>;

// One character per byte: the reading of a line that is not UTF-8.
tyxString latin1ToWide(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (const char b : bytes)
        text.push_back(static_cast<unsigned char>(b));
    return tyxString(std::u16string_view(text));
}

tyxString decodeLine(std::string_view bytes)
{
    // Text ends at a zero byte, as everywhere UTF-8 comes in; read whole, the rest of the
    // line would fail the UTF-8 test below and every save would garble it further.
    bytes = bytes.substr(0, bytes.find('\0'));
    const tyxString decoded = utf8ToWide(bytes);
    // The decoder turns each ill-formed sequence into U+FFFD; a line that does not come
    // back byte for byte was not UTF-8.
    if (decoded.toUtf8() == bytes)
        return decoded;
    return latin1ToWide(bytes);
}

// Everything before the first of the stop characters.
tyxString upToAny(const tyxString& text, int start, std::u16string_view stops)
{
    const std::u16string_view t = text.view();
    std::size_t end = static_cast<std::size_t>(start);
    while (end < t.size() && stops.find(t[end]) == std::u16string_view::npos)
        ++end;
    return tyxString(t.substr(static_cast<std::size_t>(start), end - static_cast<std::size_t>(start)));
}

// A line break inside a text would start a new line of the file (another key, another
// section); only what a load gives back is written, so a text also ends at a zero.
std::string oneLine(const tyxString& text) { return upToAny(text, 0, std::u16string_view(u"\r\n\0", 3)).toUtf8(); }

} // namespace

bool tyxIniFile::load(const tyxString& path)
{
    FilePointer file(std::fopen(path.toUtf8().c_str(), "rb"));
    if (!file)
        return false;

    // Read whole before touching the content, so a failing read leaves it unchanged.
    std::string bytes;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, count);
    if (std::ferror(file.get()))
        return false;

    loadedPath = path;
    sections.clear();

    std::size_t start = 0;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3; // a byte order mark left by an editor
    // Whole lines: a long value (a path, an enciphered password) must come back whole.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        parseLine(decodeLine(std::string_view(bytes).substr(start, end - start)));
        start = end + 1;
    }
    return true;
}

void tyxIniFile::parseLine(const tyxString& line)
{
    if (line.isEmpty())
        return;
    if (line.charAt(0) == u'[') {
        Section section;
        // A line end never belongs to the name (a file written with CR LF line ends).
        section.name = upToAny(line, 1, u"]\r\n");
        section.name.trim();
        sections.push_back(std::move(section));
        return;
    }
    if (sections.empty())
        return;
    tyxString key = upToAny(line, 0, u"=\r\n");
    key.trim();
    if (key.isEmpty())
        return;
    tyxString value;
    const int equals = line.indexOf(u"=", 0, 1);
    if (equals >= 0) {
        value = upToAny(line, equals + 1, u"\r\n");
        value.trim();
    }
    sections.back().entries.push_back(Entry{std::move(key), std::move(value)});
}

tyxString tyxIniFile::getValue(const tyxString& section, const tyxString& key) const
{
    tyxString wantedSection(section);
    tyxString wantedKey(key);
    wantedSection.trim();
    wantedKey.trim();
    for (const Section& s : sections) {
        if (!s.name.equalsIgnoreCase(wantedSection))
            continue;
        for (const Entry& e : s.entries) {
            if (e.key.equalsIgnoreCase(wantedKey))
                return e.value;
        }
    }
    return tyxString();
}

bool tyxIniFile::setValue(const tyxString& section, const tyxString& key, const tyxString& value)
{
    tyxString wantedSection(section);
    tyxString wantedKey(key);
    wantedSection.trim();
    wantedKey.trim();
    bool sectionFound = false;
    for (Section& s : sections) {
        if (!s.name.equalsIgnoreCase(wantedSection))
            continue;
        sectionFound = true;
        for (Entry& e : s.entries) {
            if (e.key.equalsIgnoreCase(wantedKey)) {
                e.value = value;
                return true;
            }
        }
    }
    if (sectionFound) {
        for (Section& s : sections) {
            if (s.name.equalsIgnoreCase(wantedSection))
                s.entries.push_back(Entry{wantedKey, value});
        }
        return false;
    }
    sections.push_back(Section{wantedSection, {Entry{wantedKey, value}}});
    return false;
}

bool tyxIniFile::saveAs(const tyxString& path, bool overwrite)
{
    saveError = tyxString();
    if (path.isEmpty() || sections.empty()) {
        saveError = path.isEmpty() ? tyxString(u"No file name was given.") : tyxString(u"There is nothing to save.");
        return false;
    }
    // Lines are built by appending characters: GCC 12 warns (-Wrestrict, a false positive)
    // about the copies it inlines for "literal" + std::string&& or for assigning a literal
    // in a Release build.
    std::string bytes;
    std::string line;
    for (const Section& s : sections) {
        line.assign(1, '[');
        line += oneLine(s.name);
        line += "]\n";
        bytes += line;
        for (const Entry& e : s.entries) {
            // A key that begins with "[" would read back as a section header; the reader
            // trims the blank put in front of it.
            line = oneLine(e.key);
            if (!line.empty() && line[0] == '[')
                line.insert(line.begin(), ' ');
            line += '=';
            line += oneLine(e.value);
            line += '\n';
            bytes += line;
        }
    }
    // Written whole: a full disk or a crash meanwhile leaves the old file as it was (it
    // holds the connection and the key's check value). Without overwrite an existing file,
    // even one appearing meanwhile, is never replaced.
    const auto count = static_cast<std::int64_t>(bytes.size());
    return overwrite ? tyxFile::writeWhole(path, bytes.data(), count, saveError)
                     : tyxFile::createWhole(path, bytes.data(), count, saveError);
}

bool tyxIniFile::save()
{
    if (loadedPath.isEmpty())
        return false;
    return saveAs(loadedPath, true);
}
