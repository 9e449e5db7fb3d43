/*
 * Runs a Python script over a list of workbooks and turns the tab-separated lines it prints into
 * plain structs that tests can compare. A "file" line opens a new ReadFile, and the "cell" and
 * "kinds" lines after it fill that same entry, so the order of the output matters. Lines that fit
 * none of these forms are gathered in ReadBooks::error.
 */
#pragma once
// What openpyxl, the reader pandas uses, reads from workbooks: read_workbook.py beside this
// file, run with the Debian python3.
#include "tests/support/TestFolders.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct ReadCell {
    std::string kind;
    std::string format;
    std::string value;
};
struct ReadFile {
    std::string sheet;
    int rows = 0;
    int columns = 0;
    std::map<std::pair<int, int>, ReadCell> cells; // row, column from 1
    std::string kinds;
    // Gives a cell of kind "none" for an address that was not listed, so callers can compare
    // without a lookup first and the map never gains entries.
    const ReadCell& at(int row, int column) const
    {
        static const ReadCell none{"none", "", ""};
        auto found = cells.find({row, column});
        return found == cells.end() ? none : found->second;
    }
};
struct ReadBooks {
    std::string error;
    std::vector<ReadFile> files;
};

// Keeps empty fields, so "a\t\tb" gives three and a trailing tab gives a last empty one. An empty
// line gives one empty field, which is why the caller can read fields[0] unchecked.
inline std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// ends: only the first, second and last rows' cells, and the count of cells per kind.
inline ReadBooks readWithOpenpyxl(const std::vector<std::string>& paths, bool ends = false)
{
    ReadBooks books;
    std::string command = std::string("/usr/bin/python3 '") + testSourceFolder() + "/tests/framework/widgets/read_workbook.py'";
    if (ends)
        command += " --ends";
    for (const std::string& path : paths)
        command += " '" + path + "'";
    // Python's error output joins the same pipe, so a traceback ends up in books.error.
    command += " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        books.error = "cannot start python3";
        return books;
    }
    std::string output;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    const int status = ::pclose(pipe);
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        const std::vector<std::string> fields = splitTabs(line);
        if (fields[0] == "file" && fields.size() == 4)
            books.files.push_back({fields[1], std::stoi(fields[2]), std::stoi(fields[3]), {}, {}});
        else if (fields[0] == "cell" && fields.size() == 6 && !books.files.empty())
            books.files.back().cells[{std::stoi(fields[1]), std::stoi(fields[2])}] = {fields[3], fields[4], fields[5]};
        else if (fields[0] == "kinds" && !books.files.empty())
            books.files.back().kinds = line.substr(6);
        else
            books.error += line + "\n";
    }
    // Covers a script that fails without printing a line that counts as an error.
    if (status != 0 && books.error.empty())
        books.error = "read_workbook.py failed";
    return books;
}

