#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>

// One line of a drive or folder listing.
class tyxFileEntry {
public:
    tyxFileEntry() = default;

    void setFolder(int isFolder) { folder = isFolder; }
    void setName(const tyxString& text) { name = text; }
    void setPath(const tyxString& text) { path = text; }
    void setModifiedText(const tyxString& text) { modifiedText = text; }
    void setModifiedStamp(std::int64_t stamp) { modifiedStamp = stamp; }
    void setSize(std::int64_t bytes) { size = bytes; }

    int isFolder() const { return folder; }
    tyxString getName() const { return name; }
    tyxString getPath() const { return path; }
    tyxString getModifiedText() const { return modifiedText; }
    std::int64_t getModifiedStamp() const { return modifiedStamp; }
    std::int64_t getSize() const { return size; }

private:
    int folder = 0;             // 1 for a drive or a folder
    tyxString name;             // file or folder name; the root for a drive
    tyxString path;             // listed folder + name; the root for a drive
    tyxString modifiedText;     // "MM/DD/YYYY  HH:MM:SS:mmm" local time; empty for drives
    std::int64_t modifiedStamp = 0; // YYYYMMDDHHMMSSmmm as a number; 0 for drives
    std::int64_t size = 0;      // bytes; 0 for drives and folders
};
