#pragma once
#include "tests/app/reports/PrintedRows.h"
#include "tests/app/reports/ReportsFixture.h"
#include "tests/support/PdfReader.h"
#include "tests/support/TestFolders.h"

#include "framework/core/DateTimeText.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxReportViewer.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A YYYYMMDD day as the reports show it.
inline std::string displayDay(const tyxString& day)
{
    return formatDateForDisplay(day).toUtf8();
}
inline std::string displayDay(const std::string& day)
{
    return displayDay(utf8ToWide(day));
}
inline std::string displayDay(const char16_t* day)
{
    return displayDay(tyxString(day));
}

// Reports read back as the user reads the paper: the files the "PDF" printer kept, their
// lines with blanks squeezed, and the preview's tool bar for printing from the preview.
class ReportPrintouts : public ReportsFixture {
protected:
    static std::string squeezed(const std::string& text) { return pdfReader::squeezed(text); }
    // Every page's lines of the one file printed, squeezed; empty (and a failure) when not
    // exactly one file was printed.
    std::vector<std::string> printedLines()
    {
        const auto files = prints();
        EXPECT_EQ(files.size(), 1u);
        if (files.size() != 1)
            return {};
        return pdfReader::squeezedLines(files[0].string());
    }
    // The first page of the one printed file as a picture in the screenshot folder.
    void pagePicture(const std::string& name)
    {
        const auto files = prints();
        if (files.size() != 1)
            return;
        std::error_code ignored;
        std::filesystem::create_directories(screenshotFolder(), ignored);
        pdfReader::runOutput("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + files[0].string() + "' '" +
                             screenshotFolder() + "/" + name + "' 2>/dev/null");
    }
    void removePrints()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder + "/prints", ignored);
    }

    // Steps in the open preview: a picture of it when named, Print to "PDF" from its tool
    // bar (the window's title kept in title), then close it.
    static std::vector<Step> printFromPreview(std::string& title, const std::string& picture = {})
    {
        std::vector<Step> steps;
        if (!picture.empty())
            steps.push_back(snapshot(picture));
        steps.push_back([&title](tyxWindow& w, native::WindowHandle h) {
            title = w.getTitle().toUtf8();
            tyxReportViewer* viewer = previewViewer(w);
            ASSERT_NE(viewer, nullptr) << "no preview is active";
            EXPECT_TRUE(pressPreviewPrint(*viewer, h)) << "no Print on the tool bar";
        });
        steps.push_back([](tyxWindow&, native::WindowHandle h) {
            native::Message close;
            close.code = native::MessageCode::close;
            native::postMessage(h, close);
        });
        return steps;
    }

    // How a printout is read back: its lines as the text layout gives them, or the words
    // standing on one line of the page (for narrow cells that clip their texts).
    enum class Reading { lines, rows };
    // The preview that open shows, printed to "PDF" from its tool bar: the window's title,
    // then what the page holds.
    std::vector<std::string> printedPreview(const std::function<void(tyxFrame&)>& open,
                                            const std::string& picture = {}, Reading reading = Reading::lines)
    {
        removePrints();
        std::string title;
        run(printFromPreview(title, picture), open);
        std::vector<std::string> lines;
        if (reading == Reading::lines) {
            lines = printedLines();
        } else {
            const auto files = prints();
            EXPECT_EQ(files.size(), 1u);
            if (files.size() == 1)
                lines = printedRows(files[0].string());
        }
        lines.insert(lines.begin(), title);
        return lines;
    }
};
