/*
 * Frames the quote panel in a maximised window with Print, Save and Close buttons. The constructor
 * prepares the buttons, buildUi places them when the window opens, and onAction passes Print and
 * Save on to the panel, which holds the quote and does the work.
 */
#include "app/documents/App_QuoteDialog.h"

#include "framework/core/tyxApplication.h"

namespace {

constexpr int fill = tyxFormLayout::fill;

} // namespace

App_QuoteDialog::App_QuoteDialog()
{
    const tyxApplication& application = theApplication();
    titleLabel.setText(u"Customer Quote");
    titleLabel.setAlignment(0);
    titleLabel.setFont(u"Arial", 14, 1, 0);
    titleLabel.setForeground(tyxColor(128, 0, 0));
    printButton.setText(u"Print");
    printButton.setImage(application.getImagePath(u"print.gif"), 0);
    saveButton.setText(u"Save");
    saveButton.setImage(application.getImagePath(u"ok.gif"), 0);
    closeButton.setText(u"Close");
    closeButton.setImage(application.getImagePath(u"cancel.gif"), 0);
    for (tyxButton* button : {&printButton, &saveButton, &closeButton})
        button->setActionHandler(this);
}

App_QuoteDialog::~App_QuoteDialog() = default;

void App_QuoteDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_QuoteDialog::buildUi()
{
    setTitle(u"Customer Quote");
    setSize(1400, 1000);
    setCentered(1);
    setMaximized();
    tyxTablePanel* content = getContentPanel();
    // The form is applied once; a further opening event sets title and size again but does not add
    // the controls a second time.
    if (content == nullptr || form.isApplied())
        return;
    form.insets(20)
        .columns({120, 120, fill, 120, 120, 120})
        .rows({fill, 15, 30})
        .cells({{&panel, 0, 0, 6}, {&titleLabel, 0, 2, 3}, {&printButton, 3, 2}, {&saveButton, 4, 2},
                {&closeButton, 5, 2}})
        .applyTo(*content);
}

void App_QuoteDialog::onAction(ActionEvent& event)
{
    if (event.getSourceId() == saveButton.getId())
        save();
    else if (event.getSourceId() == closeButton.getId())
        close();
    else if (event.getSourceId() == printButton.getId())
        panel.printQuote();
}

// Keeps the outcome of the latest save, 1 when stored and 0 when refused, and leaves the window
// open.
void App_QuoteDialog::save() { result = panel.saveQuote(); }

int App_QuoteDialog::mayClose(WindowEvent&) { return canClose() ? 1 : 0; }
