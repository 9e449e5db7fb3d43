// The workbook and piped-text exports over a row source.
#include "framework/core/tyxFile.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxFileDialog.h"
#include "framework/widgets/GridRowSource.h"
#include "framework/widgets/tyxExcel.h"

#include <exception>
#include <vector>

namespace {

constexpr std::int64_t rowsPerWorkbook = 5000;
// The longest workbook path the export writes; a longer one is refused, never cut.
constexpr int longestWorkbookPath = 253;

void openExported(const tyxString& path)
{
    native::shellOpen(path.toUtf8());
}

void appendUtf16(std::vector<unsigned char>& bytes, const tyxString& text)
{
    for (char16_t c : text.view()) {
        bytes.push_back(static_cast<unsigned char>(c & 0xFF));
        bytes.push_back(static_cast<unsigned char>(c >> 8));
    }
}

} // namespace

bool chooseExportFolder(tyxComponent& owner, tyxString& folder, const tyxString& startFolder)
{
    folder = tyxString();
    if (native::isHeadless()) {
        std::string prompt = "Browse: choose the export folder";
        if (!startFolder.isEmpty())
            prompt += ", from " + startFolder.toUtf8();
        native::ModalAnswer answer;
        if (!native::takeModalAnswer(prompt, answer) || answer.code != 1 || answer.text.empty())
            return false;
        folder.fromUtf8(answer.text);
    } else {
        tyxFileDialog dialog;
        dialog.setFolderMode(true);
        dialog.setMultiSelect(false);
        if (!startFolder.isEmpty())
            dialog.getBrowser().setFolder(startFolder);
        if (dialog.showModal(&owner) == 0 || dialog.accepted != 1)
            return false;
        std::vector<tyxString> paths;
        dialog.getSelectedPaths(paths);
        if (paths.empty() || paths.front().isEmpty())
            return false;
        folder = paths.front();
    }
    if (!folder.endsWith(pathSeparator(), 1))
        folder += pathSeparator();
    return true;
}

void exportRowsToWorkbooks(GridRowSource& source, tyxComponent& owner)
{
    const std::int64_t rows = source.exportRowCount();
    if (rows <= 0) {
        owner.showErrorMessage(u"No data to export", u"Nothing to export");
        return;
    }
    tyxString folder;
    if (!chooseExportFolder(owner, folder))
        return;
    const int columns = source.exportColumnCount();
    std::int64_t next = 0;
    int files = 0;
    try {
        while (next < rows) {
            // One workbook in memory at a time: at most 5000 data rows and the captions.
            tyxExcel workbook;
            workbook.createWorkbook();
            const tyxString sheet = workbook.getSheetName(0);
            for (int c = 0; c < columns; ++c)
                workbook.setCellText(sheet, 0, c, source.exportCaption(c));
            for (int s = 1; s <= rowsPerWorkbook && next < rows; ++s, ++next) {
                for (int c = 0; c < columns; ++c) {
                    tyxString text;
                    if (!source.exportCellText(next, c, text) || text.isEmpty())
                        continue;
                    if (source.exportColumnType(c) == 6)
                        workbook.setCellNumber(sheet, s, c, text.toDouble());
                    else
                        workbook.setCellText(sheet, s, c, text);
                }
            }
            ++files;
            const tyxString path = folder + u"output_" + tyxString::fromInt(files) + u".xlsx";
            if (path.length() > longestWorkbookPath || !workbook.saveAs(path)) {
                owner.showErrorMessage(tyxString(u"Error saving output file: ") + path,
                                       u"Make sure the specified folder exists and/or accessible");
                return;
            }
            if (owner.askQuestion(u"Would you like the program to automatically open the exported file",
                                  u"View output file", 5)
                == 1)
                openExported(path);
        }
    } catch (const std::exception&) {
        return;
    }
    if (files > 0)
        owner.showInfoMessage(tyxString::fromInt(files) + u" file(s) exported to folder: " + folder,
                              u"Export completed");
}

void exportRowsToPipeText(GridRowSource& source, tyxComponent& owner)
{
    const std::int64_t rows = source.exportRowCount();
    const int columns = source.exportColumnCount();
    if (rows <= 0 || columns <= 0) {
        owner.showErrorMessage(u"No data to export", u"Nothing to export");
        return;
    }
    tyxString folder;
    if (!chooseExportFolder(owner, folder))
        return;
    const tyxString path = folder + u"TableData_Piped.txt";
    tyxFile file;
    if (!file.create(path, false)) {
        owner.showErrorMessage(u"Error creating the output file", u"");
        return;
    }
    std::vector<unsigned char> bytes;
    auto writeLine = [&](const tyxString& line) {
        bytes.clear();
        appendUtf16(bytes, line);
        appendUtf16(bytes, u"\r\n");
        file.write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    };
    try {
        tyxString line;
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                line += u"|";
            line += source.exportCaption(c);
        }
        writeLine(line);
        for (std::int64_t r = 0; r < rows; ++r) {
            line = tyxString();
            for (int c = 0; c < columns; ++c) {
                if (c > 0)
                    line += u"|";
                tyxString text;
                if (source.exportCellText(r, c, text))
                    line += text;
            }
            writeLine(line);
        }
    } catch (const std::exception&) {
    }
    file.close();
    if (owner.askQuestion(tyxString(u"File(s) saved as : ") + path + u"\nWould you like to open it now?",
                          u"View output file", 5)
        == 1)
        openExported(path);
}
