#include "app/catalogue/HtmlDocumentTemplate.h"

#include "app/shell/CompanyInformation.h"
#include "framework/core/DataFolders.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/platform/Desktop.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/widgets/ImageDataUri.h"

#include <cerrno>
#include <cstring>
#include <string>


namespace {

void append(std::u16string& html, const tyxString& text) { html.append(text.view()); }

void appendEscaped(std::u16string& html, const tyxString& value) { appendEscapedHtml(html, value.view()); }

// One run of the small font: opener, escaped text, closer.
void appendSmallRun(std::u16string& html, const tyxString& text, bool lineBreak)
{
    html += htmlSmallFontOpener;
    appendEscaped(html, text);
    html += htmlFontCloser;
    if (lineBreak)
        html += u"<br/>";
}

} // namespace

void appendEscapedHtml(std::u16string& html, std::u16string_view value)
{
    for (const char16_t c : value) {
        switch (c) {
        case u'&': html += u"&amp;"; break;
        case u'<': html += u"&lt;"; break;
        case u'>': html += u"&gt;"; break;
        case u'"': html += u"&quot;"; break;
        case u'\'': html += u"&#39;"; break;
        default: html += c; break;
        }
    }
}

tyxString escapeHtml(const tyxString& value)
{
    std::u16string html;
    html.reserve(static_cast<std::size_t>(value.length()));
    appendEscapedHtml(html, value.view());
    return tyxString(std::u16string_view(html));
}

tyxString documentLogoTag()
{
    tyxString tag;
    const std::string path = theApplication().getImagePath(u"logo.gif").toUtf8();
    if (!imageFileToHtmlImgTag(path.c_str(), tag))
        return tyxString();
    return tag;
}

void appendPageOpening(std::u16string& html)
{
    html += u"<html><head><title></title></head><body><center><table style=\"width:90%;\">"
            u"<tr><td width=\"100%\"><table width=\"100%\">";
}

void appendHeadingRow(std::u16string& html, const CompanyInformation& company, const tyxString& logoTag,
                      const tyxString& title, const std::vector<HtmlInformationLine>& lines)
{
    html += u"<tr><td align=\"left\">";
    if (!logoTag.isEmpty()) {
        append(html, logoTag);
    } else {
        html += u"<p>";
        html += htmlLargeFontOpener;
        appendEscaped(html, companyField(company.companyName));
        html += htmlFontCloser;
        html += u"<br/>";
        appendSmallRun(html, companyField(company.address1), true);
        appendSmallRun(html, companyField(company.address2), true);
        appendSmallRun(html, companyField(company.telephone), false);
        html += u"</p>";
    }
    html += u"</td><td align=\"right\"><p>";
    html += htmlLargeFontOpener;
    appendEscaped(html, title);
    html += htmlFontCloser;
    html += u"<br/>";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        html += htmlSmallFontOpener;
        appendEscaped(html, lines[i].label);
        appendEscaped(html, lines[i].value);
        html += htmlFontCloser;
        if (i + 1 < lines.size())
            html += u"<br/>";
    }
    html += u"</p></td></tr>";
}

void appendSpacerRow(std::u16string& html)
{
    html += u"<tr><td align=\"left\" height=\"20px\"></td><td align=\"right\" height=\"20px\"></td></tr>";
}

void appendRuleRow(std::u16string& html) { html += u"<tr><td colspan=\"100%\"><hr></td></tr>"; }

HtmlAddressBox companyAddressBox(const CompanyInformation& company, const tyxString& legend)
{
    return HtmlAddressBox{legend, companyField(company.companyName), companyField(company.address1),
                          companyField(company.address2), companyField(company.telephone)};
}

void appendAddressRow(std::u16string& html, const std::vector<HtmlAddressBox>& boxes)
{
    html += u"<tr>";
    for (const HtmlAddressBox& box : boxes) {
        html += u"<td align=\"center\" style=\"width:50%;\"><fieldset><legend><b>";
        appendEscaped(html, box.legend);
        html += u"</b></legend><b>";
        appendEscaped(html, box.name);
        html += u"</b><br/>";
        appendEscaped(html, box.line1);
        html += u"<br/>";
        appendEscaped(html, box.line2);
        html += u"<br/>";
        appendEscaped(html, box.telephone);
        html += u"</fieldset></td>";
    }
    html += u"</tr>";
}

void appendHeadingEnd(std::u16string& html)
{
    html += u"</table></td></tr>";
    appendRuleRow(html);
}

void appendLineTableOpening(std::u16string& html, const std::vector<HtmlLineColumn>& columns)
{
    html += u"<tr><td width=\"100%\"><table width=\"100%\" border=\"0\">"
            u"<tr style=\"background-color:#555555;color:#FFFFFF;\">";
    for (const HtmlLineColumn& column : columns) {
        html += u"<td width=\"";
        html += column.width;
        html += u"\" align=\"center\"><b>";
        html += column.title;
        html += u"</b></td>";
    }
    html += u"</tr>";
}

void appendLineRow(std::u16string& html, const std::vector<HtmlLineColumn>& columns,
                   const std::vector<tyxString>& values)
{
    html += u"<tr>";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        html += u"<td width=\"";
        html += columns[i].width;
        html += u"\" align=\"";
        html += columns[i].align;
        html += u"\">";
        if (i < values.size())
            appendEscaped(html, values[i]);
        html += u"</td>";
    }
    html += u"</tr>";
}

void appendLineTableEnd(std::u16string& html)
{
    html += u"</table></td></tr>";
    appendRuleRow(html);
}

void appendPageClosing(std::u16string& html) { html += u"</table></center></body></html>"; }

tyxString twoDecimalsText(double value)
{
    tyxString text = tyxString::fromDouble(value, 2);
    if (text == u"-0.00")
        text = u"0.00";
    return text;
}

int storeHtmlDocument(const tyxString& html, const char* prefix, tyxString& path, tyxString& reason)
{
    if (html.isEmpty())
        return 0;
    const std::string bytes = "\xEF\xBB\xBF" + html.toUtf8();
    errno = 0;
    const std::string made = createUniqueTemporaryFile(prefix, ".html");
    if (made.empty()) {
        const int failure = errno;
        reason = utf8ToWide(failure != 0 ? std::strerror(failure) : "the temporary folder cannot be made");
        return -1;
    }
    const tyxString file = utf8ToWide(made);
    if (!tyxFile::writeWhole(file, bytes.data(), static_cast<std::int64_t>(bytes.size()), reason)) {
        tyxFile::deleteFile(file);
        return -1;
    }
    path = file;
    return 1;
}

void openHtmlDocument(tyxComponent* owner, const tyxString& html, const char* prefix, const tyxString& whatFailed)
{
    tyxString path, reason;
    const int stored = storeHtmlDocument(html, prefix, path, reason);
    if (stored < 0)
        errorBox(owner, whatFailed + u": " + reason, u"Error writing the document");
    if (stored != 1)
        return;
    // The viewer's own failure to open is not ours to report.
    native::shellOpen(path.toUtf8());
}
