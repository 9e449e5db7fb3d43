#include "DemoFrame.h"

#include "DemoDialog.h"
#include "pickers/DialogPictures.h"
#include "report/ReportPicture.h"

#include "framework/platform/MessageQueue.h"
#include "framework/platform/Surface.h"
#include "framework/platform/Window.h"

DemoFrame::DemoFrame(const std::string& imagesFolder)
    : caption(u"F2 Welcome  |  F3 Drawing  |  F4 Platform  |  F5 Dialog  |  F6 Controls  |  F7 Inputs  |  F8 Printing  |  F9 Panels  |  F10 Calendars  |  F11 Touch, Grid  |  F12 Ticket  |  "
              u"Esc Quit",
              1),
      welcome(u"VexaPointOfSale framework demo.\n\nThe frame holds a card panel with eleven cards; the keys above "
              u"switch between them. F5 opens a modal dialog over the frame, which asks a question in a message "
              u"box. While the dialog is open only it takes input.\n\nThe Controls card (F6) shows the "
              u"framework's controls; its \"Close Sale...\" button opens a modal dialog of controls. The Inputs "
              u"card (F7) shows the fields a cashier types into; the Printing card (F8) the tool bar, the value "
              u"prompts, the gift certificate and printing; the Panels card (F9) the tabbed pane, the radio "
              u"group, the picture and colour fields, the colour chart, the rearranger and a tip."),
      drawing(imagesFolder),
      platform(imagesFolder),
      printing(imagesFolder),
touch(imagesFolder),
      panels(imagesFolder)
{
    setTitle(u"VexaPointOfSale demo");
}

void DemoFrame::setScreenshot(const std::string& path, Screenshot kind)
{
    screenshotPath = path;
    screenshotKind = kind;
}

void DemoFrame::windowOpened(WindowEvent&)
{
    tyxTablePanel* content = getContentPanel();
    content->addColumn(-1);
    content->addRow(36);
    content->addRow(-1);
    content->add(&caption, 0, 0);
    content->add(&cards, 0, 1);
    for (tyxTablePanel* card : {&welcomeCard, &drawingCard, &platformCard}) {
        card->addColumn(-1);
        card->addRow(-1);
    }
    welcomeCard.add(&welcome, 0, 0);
    drawingCard.add(&drawing, 0, 0);
    platformCard.add(&platform, 0, 0);
    cards.addCard(u"Welcome", &welcomeCard);
    cards.addCard(u"Drawing", &drawingCard);
    cards.addCard(u"Platform", &platformCard);
    cards.addCard(u"Controls", &controls);
    cards.addCard(u"Inputs", &inputs);
    cards.addCard(u"Printing", &printing);
    cards.addCard(u"Calendars", &calendars);
    cards.addCard(u"Touch", &touch);
    cards.addCard(u"Ticket", &ticket);
    cards.addCard(u"Grid", &grid);
    cards.addCard(u"Panels", &panels);
}

void DemoFrame::windowActivated(WindowEvent&)
{
    if (screenshotPath.empty())
        return;
    if (screenshotKind == Screenshot::dialog) {
        DemoDialog dialog;
        dialog.setScreenshotPath(screenshotPath);
        dialog.showModal(this);
    } else if (screenshotKind == Screenshot::calendarsCard || screenshotKind == Screenshot::appointmentDialog) {
        cards.showCard(u"Calendars");
        calendars.showCancelledBookings();
        if (screenshotKind == Screenshot::calendarsCard)
            native::writeWindowPng(getHandle(), screenshotPath);
        else
            calendars.writeAppointmentPicture(screenshotPath);
    } else if (screenshotKind == Screenshot::inputsCard) {
        writeInputsPicture();
    } else if (screenshotKind == Screenshot::keyboardDialog || screenshotKind == Screenshot::pickNumberDialog ||
               screenshotKind == Screenshot::dateRangeDialog) {
        writeDialogPicture(this,
                           screenshotKind == Screenshot::keyboardDialog     ? DialogPicture::keyboard
                           : screenshotKind == Screenshot::pickNumberDialog ? DialogPicture::pickNumber
                                                                            : DialogPicture::dateRange,
                           screenshotPath);
    } else if (screenshotKind == Screenshot::ticketCard) {
        cards.showCard(u"Ticket");
        ticket.showMiddle();
        native::writeWindowPng(getHandle(), screenshotPath);
    } else if (screenshotKind == Screenshot::reportPreview) {
        writeReportPicture(*this, screenshotPath);
    } else if (screenshotKind >= Screenshot::panelsCard) {
        cards.showCard(u"Panels");
        panels.writePicture(screenshotKind == Screenshot::panelsCard   ? PanelsPage::Picture::card
                            : screenshotKind == Screenshot::fileDialog ? PanelsPage::Picture::fileDialog
                                                                       : PanelsPage::Picture::colorDialog,
                            *this, screenshotPath);
    } else {
        cards.showCard(screenshotKind == Screenshot::controlsCard    ? u"Controls"
                       : screenshotKind == Screenshot::printingCard ? u"Printing"
                       : screenshotKind == Screenshot::touchCard    ? u"Touch"
                       : screenshotKind == Screenshot::gridCard     ? u"Grid"
                                                                     : u"Drawing");
        native::writeWindowPng(getHandle(), screenshotPath);
    }
    native::postMessage(getHandle(), native::MessageCode::close);
}

void DemoFrame::keyF2(KeyEvent&) { cards.showCard(u"Welcome"); }
void DemoFrame::keyF3(KeyEvent&) { cards.showCard(u"Drawing"); }
void DemoFrame::keyF4(KeyEvent&) { cards.showCard(u"Platform"); }
void DemoFrame::keyF5(KeyEvent&) { openDialog(); }
void DemoFrame::keyF6(KeyEvent&) { cards.showCard(u"Controls"); }
void DemoFrame::keyF7(KeyEvent&) { cards.showCard(u"Inputs"); }
void DemoFrame::keyF8(KeyEvent&)
{
    // Once the printing card shows, F8 opens its number prompt (the smoke test's way in).
    if (cards.getCurrentCardName() == u"Printing")
        printing.openDialog(PrintingPage::askQuantity);
    else
        cards.showCard(u"Printing");
}
void DemoFrame::keyF9(KeyEvent&) { cards.showCard(u"Panels"); }
void DemoFrame::keyF10(KeyEvent&) { cards.showCard(u"Calendars"); }
void DemoFrame::keyF11(KeyEvent&)
{
    // Two cards share the key: F11 again on the touch card shows the grid card.
    cards.showCard(cards.getCurrentCardName() == u"Touch" ? u"Grid" : u"Touch");
}
void DemoFrame::keyF12(KeyEvent&) { cards.showCard(u"Ticket"); }

void DemoFrame::writeInputsPicture()
{
    cards.showCard(u"Inputs");
    inputs.openLongList();
    native::Surface* frameSurface = native::getWindowSurface(getHandle());
    if (frameSurface == nullptr)
        return;
    native::Surface picture;
    if (!picture.create(frameSurface->width(), frameSurface->height()))
        return;
    picture.copyFrom(*frameSurface, 0, 0, frameSurface->width(), frameSurface->height(), 0, 0);
    // The open list is a window of its own, over the frame.
    const native::WindowHandle list = inputs.getLongBox().getList().getWindowHandle();
    native::Surface* listSurface = native::isWindow(list) ? native::getWindowSurface(list) : nullptr;
    native::Rect bounds;
    if (listSurface != nullptr && native::getWindowRect(list, bounds)) {
        native::Point corner{bounds.left, bounds.top};
        native::screenToClient(getHandle(), corner);
        picture.copyFrom(*listSurface, corner.x, corner.y, listSurface->width(), listSurface->height(), 0, 0);
    }
    picture.writePng(screenshotPath);
    inputs.getLongBox().getList().close(true);
}
void DemoFrame::keyEscape(KeyEvent&) { close(); }

void DemoFrame::openDialog()
{
    DemoDialog dialog;
    ++dialogsShown;
    dialog.showModal(this);
}
