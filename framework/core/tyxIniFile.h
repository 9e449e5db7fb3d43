#pragma once
#include "framework/core/tyxString.h"

#include <vector>

// A settings file held whole in memory: "[Section]" header lines and "key=value" lines,
// sections and entries kept in file order, duplicates included (both are written back).
// Section names and keys match ignoring case. Files are read and written as UTF-8; a line
// that is not valid UTF-8 is taken one character per byte (Latin-1), so an old file still
// loads. There are no comments: ";x" is a key with an empty value.
//
// Nothing reaches the disk until save or saveAs; every failure is a false result.
class tyxIniFile {
public:
    tyxIniFile() = default;
    virtual ~tyxIniFile() = default;

    // Replaces the content with the file's; false (content and path unchanged) when the
    // file cannot be read.
    bool load(const tyxString& path);
    // The value of the first matching entry, "" when none.
    tyxString getValue(const tyxString& section, const tyxString& key) const;
    // True when an existing entry's value was replaced; false when the entry was added
    // (to every section of that name, or to a new section at the end).
    bool setValue(const tyxString& section, const tyxString& key, const tyxString& value);
    // False for an empty path or content, for an existing file when overwrite is false,
    // and when the file cannot be written completely; the file is replaced whole, so on
    // failure it keeps its old bytes and getSaveError says why.
    bool saveAs(const tyxString& path, bool overwrite);
    // Why the last save failed; empty after a save that worked.
    const tyxString& getSaveError() const { return saveError; }
    // saveAs to the path of the last successful load; false when nothing was loaded.
    bool save();
    // True when no section was read or set (a file in another encoding, an indented
    // header): saving such a content would lose the file.
    bool isEmpty() const { return sections.empty(); }

private:
    struct Entry {
        tyxString key;
        tyxString value;
    };
    struct Section {
        tyxString name;
        std::vector<Entry> entries;
    };

    void parseLine(const tyxString& line);

    std::vector<Section> sections;
    tyxString loadedPath;
    tyxString saveError;
};
