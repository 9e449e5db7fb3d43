/*
 * Builds a tabbed page whose first tab shows a set of controls, and turns their events into one
 * line of text for the status bar and standard output. Most controls report through the two
 * handler methods, which tell them apart by source id; the colour field calls back through a
 * function object instead. The page can also write a picture of its frame or of one of two
 * dialogs. A dialog's picture is taken by a subclass that acts when its window is activated and
 * then dismisses itself, so the modal call returns without a user.
 */
#include "PanelsDemo.h"

#include "framework/core/tyxFile.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFileDialog.h"
#include "framework/ui/tyxGetColorDialog.h"
#include "framework/ui/tyxWindow.h"

#include <cstdio>

namespace {

// A dialog that writes its picture once it shows, then closes.
template <typename Dialog>
class PictureTaking : public Dialog {
public:
    std::string path;
    // Optional; brings the shown dialog into the wanted state before the picture is written.
    std::function<void(Dialog&)> prepare;
    // Takes the place of the base dialog's own activation handler, which is not called. The order
    // matters: prepare changes the dialog, the picture captures it, and dismissing it ends the
    // modal call that writePicture is waiting in.
    void windowActivated(WindowEvent&) override
    {
        if (prepare)
            prepare(*this);
        native::writeWindowPng(this->getHandle(), path);
        this->dismiss();
    }
};

} // namespace

// The base class handles the press first, so getColor() gives the colour held after it. The
// callback runs after every press, also when the colour stayed the same, and may be left empty.
void PanelsColorField::mousePressed(MouseEvent& event)
{
    tyxColorChooserField::mousePressed(event);
    if (onChosen)
        onChosen(getColor());
}

PanelsPage::PanelsPage(const std::string& imagesFolder) : images(imagesFolder)
{
    addColumn(-1);
    addRow(-1);
    addRow(26);
    statusBar.setText(u"Press a control");

    // The picture field copies over its file: it shows a copy, never the program's own.
    const tyxString copy = tyxFile::getTempFolder() + u"demo-customer.gif";
    tyxString reason;
    tyxFile::copyWhole(utf8ToWide(images + "/customersetup.gif"), copy, reason);
    picture.setImage(copy, 2);
    picture.setActionHandler(this);
    emptyPicture.setActionHandler(this);

    portLabel.setText(u"Cash drawer:");
    port.setHorizontal(true);
    port.addOption(u"Serial Port", 1);
    port.addOption(u"USB Port", 2);
    port.addOption(u"Printer Port", 3);
    port.setSelectedText(u"USB Port");
    port.setActionHandler(this);
    colorField.setColor(tyxColor(1, 125, 189));
    // Capturing the page by pointer works because colorField is a member and is destroyed together
    // with it.
    colorField.onChosen = [this](const tyxColor& c) {
        report(u"Colour: " + tyxString::fromInt(c.red) + u", " + tyxString::fromInt(c.green) + u", " +
               tyxString::fromInt(c.blue));
    };
    chart.setSelectionHandler(this);
    for (const char16_t* category : {u"Drinks", u"Starters", u"Mains", u"Desserts", u"Specials"})
        order.addItem(category, category);
    tipButton.setText(u"Show tip");
    tipButton.setActionHandler(this);
    browseButton.setText(u"Browse...");
    browseButton.setActionHandler(this);

    fieldsTab.setInsets(20, 14, 20, 10);
    // The odd columns and rows are gaps, so the controls go into even cells: picture in column 0,
    // emptyPicture in column 2 after a gap of 20, colorField in column 4 after another.
    for (int width : {150, 20, 150, 20, 150, 30, -1})
        fieldsTab.addColumn(width);
    for (int height : {30, 10, 120, 14, 170, 14, 30})
        fieldsTab.addRow(height);
    fieldsTab.add(&portLabel, 0, 0);
    // The last two numbers are the columns and rows covered: starting at column 2, five columns
    // reach the last of the seven.
    fieldsTab.add(&port, 2, 0, 5, 1);
    fieldsTab.add(&picture, 0, 2);
    fieldsTab.add(&emptyPicture, 2, 2);
    fieldsTab.add(&colorField, 4, 2);
    fieldsTab.add(&chart, 0, 4, 3, 1);
    fieldsTab.add(&order, 4, 4, 3, 1);
    fieldsTab.add(&tipButton, 0, 6);
    fieldsTab.add(&browseButton, 2, 6);
    tabs.addTab(u"Fields", 0, &fieldsTab);
    // Needs one name for each entry of otherTabs, thirteen in all, as the loop below indexes it by
    // the size of that array.
    const char16_t* names[] = {u"Business Hours", u"Printer Margins", u"Kitchen Printer", u"Receipt Printer",
                               u"Cash Drawer", u"Gift Cards", u"Loyalty", u"E-mail", u"Backup",
                               u"Taxes and Surcharges", u"Customer Display", u"Scale", u"Time Clock"};
    for (std::size_t i = 0; i < otherTabs.size(); ++i) {
        otherTabs[i].addColumn(-1);
        otherTabs[i].addRow(-1);
        otherLabels[i].setText(tyxString(u"The ") + names[i] + u" settings.");
        otherTabs[i].add(&otherLabels[i], 0, 0);
        // Number 0 belongs to the "Fields" tab, so these take 1 to 13; "Backup" at index 8 becomes
        // 9.
        tabs.addTab(names[i], static_cast<int>(i) + 1, &otherTabs[i]);
    }
    tabs.setSelectionHandler(this);
    add(&tabs, 0, 0);
    add(&statusBar, 0, 1);
}

// The pane is a member and so is destroyed after this body has run. Detaching the page first keeps
// a selection change during that time from reaching a page that is already partly gone.
PanelsPage::~PanelsPage() { tabs.setSelectionHandler(nullptr); }

void PanelsPage::report(const tyxString& text)
{
    statusBar.setText(text);
    statusBar.repaint();
    // The smoke test on a real display reads what happened from here.
    std::printf("status: %s\n", text.toUtf8().c_str());
    std::fflush(stdout);
}

void PanelsPage::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == tipButton.getId()) {
        if (tyxWindow* owner = getWindow())
            owner->showTip(tipButton.getX(), tipButton.getY() + tipButton.getHeight() + 4,
                            u"A tip opens below the control that asks for it. A press elsewhere or Escape "
                            u"closes it.");
        report(u"Tip shown");
    } else if (event.sourceId == browseButton.getId()) {
        tyxFileDialog dialog;
        dialog.setFolderMode(true);
        // Returns once the dialog is closed, so the answer can be read from the same object
        // afterwards. The test for an empty list comes before front(), which must not be called on
        // an empty vector.
        dialog.showModal(this);
        std::vector<tyxString> paths;
        dialog.getSelectedPaths(paths);
        report(dialog.accepted == 1 && !paths.empty() ? u"Folder: " + paths.front() : tyxString(u"No folder chosen"));
    } else if (event.sourceId == port.getId()) {
        report(u"Cash drawer on the " + event.text);
    } else if (event.sourceId == picture.getId() || event.sourceId == emptyPicture.getId()) {
        report(event.text + u": " + event.text2);
    }
}

void PanelsPage::selectionChanged(SelectionEvent& event)
{
    // The chart sends the swatch's number as text, so it is parsed and used to look up the colour.
    // The only other source is the tabbed pane, whose text is reported as it comes.
    if (event.sourceId == chart.getId()) {
        tyxColor c;
        chart.getColor(event.newText.toInt(), c);
        report(u"Swatch " + event.newText + u": " + tyxString::fromInt(c.red) + u", " + tyxString::fromInt(c.green) +
               u", " + tyxString::fromInt(c.blue));
    } else {
        report(u"Tab: " + event.newText);
    }
}

// Handles the card and the file dialog with early returns; what remains is the colour dialog. Both
// dialogs live on the stack, which is enough because showModal() does not return before they are
// dismissed.
void PanelsPage::writePicture(Picture what, tyxWindow& frame, const std::string& path)
{
    if (what == Picture::card) {
        native::writeWindowPng(frame.getHandle(), path);
        return;
    }
    if (what == Picture::fileDialog) {
        PictureTaking<tyxFileDialog> dialog;
        dialog.path = path;
        dialog.getBrowser().setFolder(utf8ToWide(images));
        dialog.setTypedName(u"customersetup.gif");
        dialog.prepare = [](tyxFileDialog& d) {
            // The cursor on the third file, with the focus, as after a click.
            d.getBrowser().setFocusedComponent(&d.getBrowser());
            KeyEvent down;
            for (int i = 0; i < 3; ++i)
                d.getBrowser().keyDown(down);
        };
        dialog.showModal(&frame);
        return;
    }
    PictureTaking<tyxGetColorDialog> dialog;
    dialog.path = path;
    dialog.prepare = [](tyxGetColorDialog& d) {
        // Picks a swatch without a mouse by calling the dialog's selection handler directly; the
        // number travels as text.
        SelectionEvent pick;
        pick.value = u"12";
        d.selectionChanged(pick);
    };
    dialog.showModal(&frame);
}
