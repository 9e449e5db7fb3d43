#pragma once
#include "tests/support/PdfReader.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// A printed report read back row by row: the words standing on one line of the page, left
// to right, one blank between them. Narrow cells on paper clip a long text, which the
// text layout then splits over several lines; the words' own boxes keep a row together.
inline std::vector<std::string> printedRows(const std::string& pdf)
{
    std::vector<std::string> rows;
    const int pages = pdfReader::pageCount(pdf);
    for (int page = 1; page <= pages; ++page) {
        std::vector<pdfReader::Word> words = pdfReader::pageWords(pdf, page);
        std::stable_sort(words.begin(), words.end(), [](const pdfReader::Word& a, const pdfReader::Word& b) {
            if (std::fabs(a.yMax - b.yMax) >= 1.0)
                return a.yMax < b.yMax;
            return a.xMin < b.xMin;
        });
        double rowBottom = -100;
        for (const pdfReader::Word& word : words) {
            if (rows.empty() || std::fabs(word.yMax - rowBottom) >= 1.0) {
                rows.push_back(word.text);
                rowBottom = word.yMax;
            } else {
                rows.back() += " " + word.text;
            }
        }
    }
    return rows;
}
