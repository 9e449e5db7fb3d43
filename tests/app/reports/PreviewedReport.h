#pragma once
#include "tests/app/records/ReportShopSeed.h"
#include "tests/app/reports/ReportsFixture.h"
#include "tests/support/PdfReader.h"

#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxReportViewer.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A report builder run over the seeded shop as the user runs it: its preview opens, the
// tool bar's Print goes to the "PDF" printer, the preview closes, and the PDF is read back.
class PreviewedReport : public ReportsFixture {
protected:
    using Builder = void (*)(tyxComponent*, const tyxString&, const tyxString&);

    struct Period {
        const char* name;
        const char16_t* from;
        const char16_t* to;
    };
    // None, one day, a year holding the voided order, and from after to.
    static std::vector<Period> periods()
    {
        return {{"a day without rows", reportshop::emptyDay, reportshop::emptyDay},
                {"one day", reportshop::firstDay, reportshop::firstDay},
                {"the year", u"20260101", u"20261231"},
                {"from after to", reportshop::monthEnd, reportshop::monthStart}};
    }

    void SetUp() override
    {
        ReportsFixture::SetUp();
        if (HasFatalFailure())
            return;
        std::string error;
        ASSERT_TRUE(reportshop::seed(orders, error)) << error;
    }

    // What the user saw of one run.
    struct Seen {
        bool opened = false;
        std::string windowTitle;
        std::vector<std::string> lines; // the PDF's non-empty lines, blanks squeezed
        std::string pdf;
    };

    // Runs the builder; a screenshot of the preview when snapshotName is given.
    Seen preview(Builder builder, const tyxString& from, const tyxString& to, const std::string& snapshotName = "")
    {
        Seen seen;
        tyxReportViewer* shownViewer = nullptr;
        std::vector<Step> script;
        script.push_back([&](tyxWindow& window, native::WindowHandle handle) {
            shownViewer = previewViewer(window);
            ASSERT_NE(shownViewer, nullptr) << "no report preview is active";
            seen.opened = true;
            seen.windowTitle = window.getTitle().toUtf8();
            if (!snapshotName.empty()) {
                std::error_code ignored;
                std::filesystem::create_directories(screenshotFolder(), ignored);
                window.paintNow();
                EXPECT_TRUE(native::writeWindowPng(handle, screenshotFolder() + "/" + snapshotName + ".png"));
            }
            EXPECT_TRUE(pressPreviewPrint(*shownViewer, handle)) << "no Print on the tool bar";
        });
        script.push_back([&](tyxWindow&, native::WindowHandle handle) {
            if (shownViewer != nullptr)
                seen.pdf = shownViewer->getOutputFile().toUtf8();
            native::Message close;
            close.code = native::MessageCode::close;
            native::postMessage(handle, close);
        });
        run(script, [&](tyxFrame& frame) { builder(&frame, from, to); });
        if (seen.opened) {
            EXPECT_FALSE(seen.pdf.empty()) << "Print wrote no PDF";
            if (!seen.pdf.empty())
                seen.lines = pdfReader::squeezedLines(seen.pdf);
        }
        return seen;
    }

    // Runs the builder with no script: true when no window opened (one that does is
    // closed by the script's watchdog, with a failure).
    bool opensNothing(Builder builder, const tyxString& from, const tyxString& to)
    {
        run({}, [&](tyxFrame& frame) { builder(&frame, from, to); });
        return openedWindows().empty();
    }

    static std::string squeezed(const std::string& text) { return pdfReader::squeezed(text); }
    static std::string periodText(const tyxString& from, const tyxString& to)
    {
        return formatDateForDisplay(from).toUtf8() + " - " + formatDateForDisplay(to).toUtf8();
    }
    static std::string dayText(const std::string& day) { return formatDateForDisplay(utf8ToWide(day)).toUtf8(); }

    // A stored number as the amount columns show it: the engine's text cut to two decimals.
    static std::string cut(const std::string& text)
    {
        if (text == "<null>")
            return ".00";
        const std::size_t point = text.find('.');
        if (point == std::string::npos)
            return text + ".00";
        std::string fraction = text.substr(point + 1, 2);
        fraction.resize(2, '0');
        return text.substr(0, point) + "." + fraction;
    }
    // A figure as the reports' own amounts show it: rounded to cents.
    static std::string money(double value)
    {
        return tyxString::fromDouble(value, 2).toUtf8();
    }
    double number(const std::string& sql) const { return std::atof(single(sql).c_str()); }

    // The period's non-voided order lines, dated by their own last change, as the
    // conditions after a FROM.
    static std::string lines(const tyxString& from, const tyxString& to)
    {
        return " FROM OrderDetail d JOIN OrderHeader h ON h.tyxuid = d.OrderID WHERE h.OrderStatus <> 'Voided' AND "
               "d.lastupdatedate >= '" +
               from.toUtf8() + "' AND d.lastupdatedate <= '" + to.toUtf8() + "'";
    }

    // Index of the first line equal to text, or -1.
    static int lineIndex(const std::vector<std::string>& lines, const std::string& text)
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == text)
                return static_cast<int>(i);
        return -1;
    }

    reportshop::Orders orders;
};
