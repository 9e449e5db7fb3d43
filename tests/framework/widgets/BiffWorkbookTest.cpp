// The .xls cell reader on workbook streams built record by record: what the fixtures of
// other programs do not show (a text that changes width where it is continued, files the
// reader must refuse with a reason).
#include "framework/widgets/BiffWorkbook.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two bytes, low byte first: word(0x0809) gives 09 08. Bits above the lowest 16 are dropped.
std::string word(unsigned value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

// Low half first, so dword(99999), which is 0x1869F, gives 9F 86 01 00.
std::string dword(unsigned value)
{
    return word(value & 0xFFFF) + word(value >> 16);
}

// The length counts the data without this 4-byte header and has only 16 bits, so the data must
// stay below 65536 bytes.
std::string record(unsigned id, const std::string& data)
{
    return word(id) + word(static_cast<unsigned>(data.size())) + data;
}

// 16 bytes of data and the header make 20 bytes, which the sheet offset in workbook() counts on
// through size().
const std::string bof8 = record(0x0809, word(0x0600) + word(0x0005) + std::string(12, '\0'));
const std::string eof = record(0x000A, "");

// Globals holding the given records and one sheet "S", whose records follow.
std::string workbook(const std::string& globals, const std::string& sheet)
{
    // Character count 1, width byte 0 for 8-bit text, then the name. The zero is added as a char
    // because a string literal would end at it.
    const std::string name = std::string(1, '\1') + '\0' + "S";
    const std::size_t boundLength = 4 + 4 + 2 + name.size();
    // The offset of the second bof8, needed before the record that stores it is built. Without
    // extra globals it is 20 + 0 + 13 + 4 = 37.
    const std::size_t sheetAt = bof8.size() + globals.size() + boundLength + eof.size();
    return bof8 + globals + record(0x0085, dword(static_cast<unsigned>(sheetAt)) + '\0' + '\0' + name) + eof + bof8
           + sheet + eof;
}

std::string labelSst(unsigned row, unsigned column, unsigned index)
{
    return record(0x00FD, word(row) + word(column) + word(15) + dword(index));
}

} // namespace

// The count of 5 spans both records: three characters come from the first and two from the
// continuation, whose own leading byte switches the width. Going on in 8 bits would split each of
// the last two characters into two wrong ones.
TEST(BiffWorkbookTest, ATextContinuedInAnotherWidthReadsWhole)
{
    // "abc" in 8 bits, then the CONTINUE says 16 bits for "漢字".
    const std::string sst = record(0x00FC, dword(1) + dword(1) + word(5) + '\0' + "abc")
                            + record(0x003C, std::string(1, '\1') + word(0x6F22) + word(0x5B57));
    tyxExcel::SheetList sheets;
    std::string error;
    ASSERT_EQ(BiffWorkbook::read(workbook(sst, labelSst(0, 0, 0)), sheets, error), BiffWorkbook::Result::Read)
        << error;
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].name, tyxString(u"S"));
    EXPECT_EQ(sheets[0].cells.at({0, 0}).text, tyxString(u"abc漢字"));
}

TEST(BiffWorkbookTest, WhatCannotBeReadIsRefusedWithItsReason)
{
    // Holds a single shared text, so index 0 is the one that exists and the label asking for 7
    // must fail.
    const std::string oneText = record(0x00FC, dword(1) + dword(1) + word(1) + '\0' + "a");
    const struct {
        const char* what;
        std::string stream;
        BiffWorkbook::Result result;
        const char* error;
    } cases[] = {
        {"an older version", record(0x0809, word(0x0500) + word(5) + std::string(4, '\0')) + eof,
         BiffWorkbook::Result::NotBiff8, ""},
        {"no records at all", "plain text", BiffWorkbook::Result::Failed,
         "damaged workbook: a record runs past the end of the workbook"},
        {"a password", workbook(record(0x002F, std::string(6, '\0')), ""), BiffWorkbook::Result::Failed,
         "the workbook is protected with a password"},
        {"a shared text that is not there", workbook(oneText, labelSst(0, 0, 7)), BiffWorkbook::Result::Failed,
         "damaged workbook: shared text 7 is missing"},
        {"a text longer than its records", workbook(record(0x00FC, dword(1) + dword(1) + word(9) + '\0' + "ab"), ""),
         BiffWorkbook::Result::Failed, "damaged workbook: a text runs past its record"},
        {"bytes after the last sheet", workbook("", "") + word(0x0203) + word(14) + "1234",
         BiffWorkbook::Result::Read, ""},
        {"a sheet outside the stream", bof8 + record(0x0085, dword(99999) + '\0' + '\0' + '\1' + '\0' + "S") + eof,
         BiffWorkbook::Result::Failed, "damaged workbook: a sheet lies outside the workbook"},
    };
    // In "plain text" the bytes "ai" stand where a length belongs and read as 26977, far past the
    // 10 bytes there. The broken record after the last sheet claims 14 bytes and has 4, yet the
    // workbook still reads.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tyxExcel::SheetList sheets;
        std::string error;
        EXPECT_EQ(BiffWorkbook::read(c.stream, sheets, error), c.result);
        EXPECT_EQ(error, c.error);
        // A refusal must not leave half-read sheets behind.
        if (c.result != BiffWorkbook::Result::Read) {
            EXPECT_TRUE(sheets.empty());
        }
    }
}
