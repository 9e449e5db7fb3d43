#pragma once
#include "framework/core/tyxString.h"

#include <string>
#include <string_view>
#include <vector>

struct CompanyInformation;
class tyxComponent;

// The pieces of the system's printed HTML documents (the purchase order, the customer
// quote), appended in order to one text without line breaks:
//   page opening, heading row, spacer row, rule row, address row, heading end,
//   line table opening, line rows, line table end, [a block of the document's own],
//   page closing.
// Every stored value a piece is given is escaped here; texts a writer builds itself
// (information lines, its own blocks) pass its values through escapeHtml.

// & < > " ' as entities; any other character as it is.
tyxString escapeHtml(const tyxString& value);
void appendEscapedHtml(std::u16string& html, std::u16string_view value);

// The runs of the heading's texts, and what closes them (a second <b>, as every
// document of the system has it).
inline constexpr const char16_t* htmlLargeFontOpener = u"<font family=\"verdana\" size=\"6\" color=\"#555555\"><b>";
inline constexpr const char16_t* htmlSmallFontOpener = u"<font family=\"verdana\" size=\"3\" color=\"#555555\"><b>";
inline constexpr const char16_t* htmlFontCloser = u"<b></font>";

// The business's logo ("logo.gif" among the pictures) as an image element; empty when
// there is none or it cannot be read.
tyxString documentLogoTag();

// One information line of the heading's right cell: the small font, label and value
// (escaped), closed; the lines between them get a line break.
struct HtmlInformationLine {
    tyxString label;
    tyxString value;
};

// A fieldset of the address row: the legend, then name in bold, two address lines and
// the telephone, each escaped.
struct HtmlAddressBox {
    tyxString legend;
    tyxString name;
    tyxString line1;
    tyxString line2;
    tyxString telephone;
};

// A column of the line table: its width ("20%"), header title and the cells' alignment.
struct HtmlLineColumn {
    const char16_t* width;
    const char16_t* title;
    const char16_t* align;
};

void appendPageOpening(std::u16string& html);
// The left cell holds logoTag when it is not empty, else the company's name, address
// lines and telephone; the right cell the title in the large font and the lines.
void appendHeadingRow(std::u16string& html, const CompanyInformation& company, const tyxString& logoTag,
                      const tyxString& title, const std::vector<HtmlInformationLine>& lines);
void appendSpacerRow(std::u16string& html);
void appendRuleRow(std::u16string& html);
void appendAddressRow(std::u16string& html, const std::vector<HtmlAddressBox>& boxes);
// The company's own name, address lines and telephone under legend.
HtmlAddressBox companyAddressBox(const CompanyInformation& company, const tyxString& legend);
// Closes the heading table and draws a rule.
void appendHeadingEnd(std::u16string& html);
void appendLineTableOpening(std::u16string& html, const std::vector<HtmlLineColumn>& columns);
// One row: a cell per column with the value (escaped) in it; missing values are empty.
void appendLineRow(std::u16string& html, const std::vector<HtmlLineColumn>& columns,
                   const std::vector<tyxString>& values);
// Closes the line table and draws a rule.
void appendLineTableEnd(std::u16string& html);
void appendPageClosing(std::u16string& html);

// An amount with two decimals, no separators or sign of currency; never "-0.00".
tyxString twoDecimalsText(double value);

// The document's file: a new private file prefix + random characters + ".html", its bytes
// UTF-8 after a byte-order mark (the markup names no character set). 1 with its path; 0
// for an empty document; -1 with the system's reason.
int storeHtmlDocument(const tyxString& html, const char* prefix, tyxString& path, tyxString& reason);
// Stores the document and opens it in the desktop's viewer. A file that cannot be written
// is said so under "Error writing the document", as whatFailed + ": " + the reason.
void openHtmlDocument(tyxComponent* owner, const tyxString& html, const char* prefix, const tyxString& whatFailed);
