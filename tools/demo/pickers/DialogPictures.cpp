/*
 * Opens one of three dialogs over the owner, writes its picture and closes it again without a
 * user. Each dialog is wrapped in a template that derives from it and does the work when the
 * window is activated, which also ends the modal call. A subclass can override one step to change
 * the dialog before it is drawn.
 */
#include "pickers/DialogPictures.h"

#include "framework/platform/Window.h"
#include "framework/widgets/tyxGetDateRangeDialog.h"
#include "framework/widgets/tyxKeyboardDialog.h"
#include "framework/widgets/tyxPickNumberDialog.h"

namespace {

// Draws the dialog as it opened, writes the picture and closes it.
template <typename Dialog>
class PictureOf : public Dialog {
public:
    // The file name comes first; the remaining arguments go on to the dialog's own constructor, as
    // 1, 12 and "Table" do for the number grid.
    template <typename... Arguments>
    explicit PictureOf(std::string file, Arguments&&... arguments)
        : Dialog(std::forward<Arguments>(arguments)...), path(std::move(file))
    {
    }
    void windowActivated(WindowEvent&) override
    {
        // A window can be activated more than once; the flag is set before any drawing, so a
        // repeated activation returns at once.
        if (written)
            return;
        written = 1;
        this->repaint();
        before();
        // Draws again so that the picture includes what before() changed.
        this->repaint();
        native::writeWindowPng(this->getHandle(), path);
        this->dismiss();
    }
    virtual void before() {}

private:
    std::string path;
    int written = 0;
};

// The numeric keyboard with a value typed on its pads, as the user would.
class KeyboardPicture : public PictureOf<tyxKeyboardDialog> {
public:
    explicit KeyboardPicture(std::string file) : PictureOf(std::move(file), 6, u"", 0, 2) {}
    void before() override
    {
        // Each press carries the number pad's id, so the dialog takes it as coming from that pad;
        // together they type 125.50.
        for (const char16_t* key : {u"1", u"2", u"5", u".", u"5", u"0"}) {
            ActionEvent press;
            press.setSourceId(getNumberPad().getId());
            press.actionCommand = key;
            actionPerformed(press);
        }
    }
};

} // namespace

void writeDialogPicture(tyxComponent* owner, DialogPicture picture, const std::string& path)
{
    switch (picture) {
    case DialogPicture::keyboard: {
        KeyboardPicture dialog(path);
        dialog.setTitle(u"Amount tendered");
        dialog.showModal(owner);
        break;
    }
    case DialogPicture::pickNumber: {
        PictureOf<tyxPickNumberDialog> dialog(path, 1, 12, u"Table");
        dialog.setTitle(u"Table");
        dialog.showModal(owner);
        break;
    }
    case DialogPicture::dateRange: {
        PictureOf<tyxGetDateRangeDialog> dialog(path);
        dialog.showModal(owner);
        break;
    }
    }
}
