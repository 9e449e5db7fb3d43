#include "report/ReportPicture.h"

#include "framework/core/DataFolders.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFrame.h"
#include "framework/widgets/tyxReportViewer.h"

#include <cstdio>

namespace {

constexpr std::uint64_t pictureTimerId = 20611;

const tyxColor white{255, 255, 255};
const tyxColor black{0, 0, 0};
const tyxColor band{230, 236, 244};

std::string& picturePath()
{
    static std::string path;
    return path;
}

tyxReportViewer*& shownViewer()
{
    static tyxReportViewer* viewer = nullptr;
    return viewer;
}

// Runs while the preview's modal loop does: the dialog is the active window.
void takePicture(native::WindowHandle frame, std::uint64_t, std::uint64_t)
{
    const native::WindowHandle dialog = native::getActiveWindow();
    auto* window = static_cast<tyxWindow*>(native::getUserData(dialog));
    if (window == nullptr || dialog == frame || shownViewer() == nullptr)
        return;
    native::killTimer(frame, pictureTimerId);
    ActionEvent next;
    next.setSourceId(shownViewer()->getToolBar().getId());
    next.setId(tyxReportViewer::nextPageCommand);
    shownViewer()->actionPerformed(next); // the second page, as after one press of Next Page
    window->repaint();
    if (!native::writeWindowPng(dialog, picturePath()))
        std::fprintf(stderr, "vexa-demo: %s\n", native::getLastErrorText().c_str());
    native::Message close;
    close.code = native::MessageCode::close;
    native::postMessage(dialog, close);
}

bool fillPayments(tyxDatabase& database)
{
    if (database.executeSql(u"CREATE TABLE Payment (PaymentDate TEXT, CustomerName TEXT, Method TEXT, "
                            u"Amount TEXT)") != 1)
        return false;
    const char16_t* customers[] = {u"Ada Brennan", u"", u"Tom O'Neill", u"Rosa Lind", u""};
    const char16_t* methods[] = {u"Cash", u"CreditCard", u"Check", u"GiftCard"};
    database.executeSql(u"BEGIN");
    for (int i = 0; i < 60; ++i) {
        tyxString date;
        date.format(u"202612%02d", 1 + i % 26);
        tyxString amount;
        amount.format(u"%d.%02d", 5 + (i * 37) % 180, (i * 29) % 100);
        database.executeSql(u"INSERT INTO Payment VALUES (?, ?, ?, ?)",
                            {date, customers[i % 5], methods[i % 4], amount});
    }
    return database.executeSql(u"COMMIT") == 1;
}

void describe(tyxReportViewer& viewer)
{
    viewer.addRow(0, 1, 0);
    viewer.addCell(u"Payments Report", 1, 4, 1, white, black, u"ARIAL", 14, 1, 0, 0, 0);
    viewer.addRow(0, 0, 0);
    viewer.addCell(u"From 12/01/2026 To 12/26/2026", 1, 4, 1, white, black, u"ARIAL", 9, 0, 1, 0, 0);
    viewer.addRow(0, 0, 1);
    viewer.addRow(0, 0, 0);
    for (const auto& [caption, alignment] :
         {std::pair{u"Date", 0}, std::pair{u"Customer", 0}, std::pair{u"Method", 0}, std::pair{u"Amount", 2}})
        viewer.addCell(caption, 1, alignment, 1, band, black, u"ARIAL", 9, 1, 0, 1, 0);
    viewer.addFooterRow(0, 0, 1);
    viewer.addFooterRow(0, 0, 0);
    viewer.addFooterCell(u"Payments: 60", 1, 0, 1, white, black, u"ARIAL", 9, 1, 0, 0, 0);
    viewer.addFooterCell(u"Total: 5,580.18", 1, 2, 1, white, black, u"ARIAL", 9, 1, 0, 0, 0);
    viewer.addDataColumn(u"PaymentDate", 1, 0, 7, white, black, u"ARIAL", 9, 0, 0, 0, 1);
    viewer.addDataColumn(u"CustomerName", 1, 0, 1, white, black, u"ARIAL", 9, 0, 0, 0, 1);
    viewer.addDataColumn(u"Method", 1, 0, 1, white, black, u"ARIAL", 9, 0, 0, 0, 1);
    viewer.addDataColumn(u"Amount", 1, 2, 18, white, black, u"ARIAL", 9, 0, 0, 0, 1);
    viewer.setDataRowLayout(0, 0, 0);
    viewer.setFieldDefault(u"CustomerName", u"Walk-in Customer");
    viewer.setQuery(u"SELECT PaymentDate, CustomerName, Method, Amount FROM Payment "
                    u"WHERE PaymentDate BETWEEN ? AND ? ORDER BY PaymentDate",
                    {u"20261201", u"20261226"});
}

} // namespace

void writeReportPicture(tyxFrame& owner, const std::string& path)
{
    const std::string file = createUniqueTemporaryFile("demo-report-", ".db");
    tyxDatabase database;
    database.setDatabaseType(IDatabase::typeSqlite);
    if (file.empty() || database.connect(utf8ToWide(file), u"", u"", u"", u"", u"", 0) != 1 ||
        !fillPayments(database)) {
        std::fprintf(stderr, "vexa-demo: the report's scratch database cannot be made\n");
        return;
    }
    IDatabase* previous = theApplication().getDatabase();
    theApplication().setDatabase(&database, false);
    {
        tyxReportViewer viewer;
        describe(viewer);
        picturePath() = path;
        shownViewer() = &viewer;
        native::setTimer(owner.getHandle(), pictureTimerId, 10, &takePicture);
        viewer.showPreview(&owner);
        native::killTimer(owner.getHandle(), pictureTimerId);
        shownViewer() = nullptr;
    }
    theApplication().setDatabase(previous, false);
    database.disconnect();
    tyxFile::deleteFile(utf8ToWide(file));
}
