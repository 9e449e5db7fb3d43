#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Reads printed documents back with poppler's command-line tools, as a user would see
// them: the text of one page, the number of pages, and words with their positions.
namespace pdfReader {

inline std::string runOutput(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        ::pclose(pipe);
    }
    return output;
}

// The page (counted from 1) laid out as text.
inline std::string pageText(const std::string& pdf, int page)
{
    return runOutput("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf +
                     "' - 2>/dev/null");
}

inline int pageCount(const std::string& pdf)
{
    const std::string info = runOutput("pdfinfo '" + pdf + "' 2>/dev/null");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// The non-empty lines of a page's text, blanks at both ends removed.
inline std::vector<std::string> pageLines(const std::string& pdf, int page)
{
    std::vector<std::string> lines;
    const std::string text = pageText(pdf, page);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(" \f\r\t");
        if (first != std::string::npos) {
            const std::size_t last = line.find_last_not_of(" \f\r\t");
            lines.push_back(line.substr(first, last - first + 1));
        }
        start = end + 1;
    }
    return lines;
}

// Runs of blanks squeezed to one, so a printed line does not depend on the column widths.
inline std::string squeezed(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' '))
            out += c;
    return out;
}

// The non-empty lines of every page (or of the first pages), blanks squeezed.
inline std::vector<std::string> squeezedLines(const std::string& pdf, int lastPage = 0)
{
    std::vector<std::string> lines;
    const int pages = lastPage > 0 ? lastPage : pageCount(pdf);
    for (int page = 1; page <= pages; ++page)
        for (const std::string& line : pageLines(pdf, page))
            lines.push_back(squeezed(line));
    return lines;
}

// One word and its box in points from the page's top left corner.
struct Word {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    std::string text;
};

inline std::vector<Word> pageWords(const std::string& pdf, int page)
{
    const std::string html = runOutput("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                       std::to_string(page) + " '" + pdf + "' - 2>/dev/null");
    std::vector<Word> words;
    auto number = [&](std::size_t from, const char* name) {
        const std::size_t at = html.find(name, from);
        return at == std::string::npos ? 0.0 : std::atof(html.c_str() + at + std::string(name).size());
    };
    for (std::size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        Word word;
        word.xMin = number(at, "xMin=\"");
        word.yMin = number(at, "yMin=\"");
        word.xMax = number(at, "xMax=\"");
        word.yMax = number(at, "yMax=\"");
        const std::size_t open = html.find('>', at);
        const std::size_t close = html.find("</word>", open);
        if (open == std::string::npos || close == std::string::npos)
            break;
        word.text = html.substr(open + 1, close - open - 1);
        words.push_back(word);
    }
    return words;
}

// The first word equal to text; a word with empty text when there is none.
inline Word findWord(const std::vector<Word>& words, const std::string& text)
{
    for (const Word& word : words)
        if (word.text == text)
            return word;
    return Word{};
}

// Printer dots (600 per inch) as PDF points (72 per inch).
inline double dotsToPoints(int dots)
{
    return dots * 72.0 / 600.0;
}

} // namespace pdfReader
