// The text import: any bytes with any separator give rows, never more text than bytes, and
// the listener sees every row until it stops. The rows read, written again quoted as a
// spreadsheet program writes them (under a UTF-8, UTF-16LE or UTF-16BE mark), read back the
// same; written as the piped export writes them (UTF-16LE without a mark, "|" between
// fields, no quoting), they read back the same but for the leading blanks of each last field.
#include "FuzzInput.h"

#include "framework/widgets/tyxDataImport.h"

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::u16string>>;

class Collector : public tyxDataImportListener {
public:
    bool importRow(std::vector<tyxString> cells) override
    {
        std::vector<std::u16string> row;
        for (const tyxString& cell : cells) {
            characters += static_cast<std::size_t>(cell.length());
            row.emplace_back(cell.view());
        }
        rows.push_back(std::move(row));
        return stopAt == 0 || static_cast<int>(rows.size()) < stopAt;
    }
    Rows rows;
    int stopAt = 0;
    std::size_t characters = 0;
};

void appendUnits(std::string& bytes, std::u16string_view text, bool bigEndian)
{
    for (char16_t c : text) {
        const char low = static_cast<char>(c & 0xFF);
        const char high = static_cast<char>(c >> 8);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
}

// 0: UTF-8, 1: UTF-16LE, 2: UTF-16BE, each with its mark.
std::string writeQuoted(const Rows& rows, char16_t separator, int encoding)
{
    std::u16string text;
    for (const auto& row : rows) {
        for (std::size_t f = 0; f < row.size(); ++f) {
            if (f > 0)
                text.push_back(separator);
            text.push_back(u'"');
            for (char16_t c : row[f]) {
                text.push_back(c);
                if (c == u'"')
                    text.push_back(c);
            }
            text.push_back(u'"');
        }
        text += u"\r\n";
    }
    if (encoding == 0)
        return "\xEF\xBB\xBF" + tyxString(std::u16string_view(text)).toUtf8();
    std::string bytes = encoding == 1 ? "\xFF\xFE" : "\xFE\xFF";
    appendUnits(bytes, text, encoding == 2);
    return bytes;
}

Rows readBack(const std::string& bytes, char16_t separator)
{
    Collector again;
    if (!tyxDataImport::importTextBytes(bytes, separator, again))
        std::abort();
    return again.rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto separator = static_cast<char16_t>(input.number(0, 0xFFFF));
    // 0: the listener never stops the import.
    const int stopAt = input.number(0, 20);
    const std::string_view bytes = input.rest();
    Collector counter;
    counter.stopAt = stopAt;
    const bool finished = tyxDataImport::importTextBytes(bytes, separator, counter);
    if (counter.characters > bytes.size())
        std::abort();
    if (!finished && (stopAt == 0 || static_cast<int>(counter.rows.size()) != stopAt))
        std::abort();
    for (const auto& row : counter.rows)
        if (row.empty())
            std::abort();

    // A surrogate as the separator splits characters, which no file can hold.
    if (separator >= 0xD800 && separator <= 0xDFFF)
        return 0;
    // A quote or a line end as the separator cannot be written quoted.
    if (separator != u'"' && separator != u'\r' && separator != u'\n') {
        const int encoding = static_cast<int>(bytes.size() % 3);
        if (readBack(writeQuoted(counter.rows, separator, encoding), separator) != counter.rows)
            std::abort();
    }

    // The piped export's form: its texts hold no "|" and no line end, and its captions come
    // first. U+0A00 (unassigned) is 00 0A, a line end of UTF-16BE: when it outnumbers the
    // line ends the byte order is taken wrong, so it stays out.
    Rows piped = counter.rows;
    piped.insert(piped.begin(), {u"Caption"});
    std::string exported;
    for (auto& row : piped) {
        for (std::size_t f = 0; f < row.size(); ++f) {
            for (char16_t& c : row[f])
                if (c == u'|' || c == u'\r' || c == u'\n' || c == 0x0A00)
                    c = u' ';
            if (f > 0)
                appendUnits(exported, u"|", false);
            appendUnits(exported, row[f], false);
        }
        appendUnits(exported, u"\r\n", false);
        row.back().erase(0, std::min(row.back().find_first_not_of(u' '), row.back().size()));
    }
    if (readBack(exported, u'|') != piped)
        std::abort();
    return 0;
}
