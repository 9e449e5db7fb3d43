#include "framework/ui/tyxPrintDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/ui/tyxTablePanel.h"

tyxPrintDialog::tyxPrintDialog()
{
    setTitle(u"Print");
    setEnterAccepts(1);
    setEscapeCancels(1);
    theApplication().getInstalledPrinters(printers);
    if (!printers.empty())
        chosen = printers.front();
}

tyxPrintDialog::~tyxPrintDialog() = default;

bool tyxPrintDialog::choosePrinter(tyxString& printerName)
{
    if (native::isHeadless()) {
        native::ModalAnswer answer;
        if (!native::takeModalAnswer("Print: choose a printer", answer) || answer.code != 1 || answer.text.empty())
            return false;
        printerName = utf8ToWide(answer.text);
        return true;
    }
    tyxPrintDialog dialog;
    if (dialog.run(nullptr) == 0 || dialog.getResult() != 1)
        return false;
    printerName = dialog.getChosenPrinter();
    return !printerName.isEmpty();
}

int tyxPrintDialog::run(tyxComponent* owner)
{
    return showModalUntranslated(owner);
}

tyxButton* tyxPrintDialog::getPrinterButton(int index)
{
    if (index < 0 || index >= static_cast<int>(printerButtons.size()))
        return nullptr;
    return printerButtons[static_cast<std::size_t>(index)].get();
}

void tyxPrintDialog::windowOpened(WindowEvent&)
{
    result = 0;
    const int rows = static_cast<int>(printers.size());
    setSize(460, 30 * rows + 150);
    setCentered(1);
    if (built)
        return;
    built = 1;
    okButton.setText(u"OK");
    okButton.setImage(theApplication().getImagePath(u"ok.gif"), 0);
    okButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
    cancelButton.setActionHandler(this);
    promptLabel.setText(u"Choose the printer:");
    promptLabel.setAlignment(0);
    chosenLabel.setText(u"Printer: " + chosen);
    chosenLabel.setAlignment(0);

    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    panel->setInsets(20, 10, 20, 10);
    panel->addColumn(-1);
    panel->addColumn(100);
    panel->addColumn(100);
    panel->addRow(25);
    for (int i = 0; i < rows; ++i)
        panel->addRow(30);
    panel->addRow(25);
    panel->addRow(15);
    panel->addRow(30);
    panel->add(&promptLabel, 0, 0, 3, 1);
    for (int i = 0; i < rows; ++i) {
        auto button = std::make_unique<tyxButton>();
        button->setText(printers[static_cast<std::size_t>(i)]);
        button->setActionHandler(this);
        panel->add(button.get(), 0, i + 1, 3, 1);
        printerButtons.push_back(std::move(button));
    }
    panel->add(&chosenLabel, 0, rows + 1, 3, 1);
    panel->add(&okButton, 1, rows + 3, 1, 1);
    panel->add(&cancelButton, 2, rows + 3, 1, 1);
}

void tyxPrintDialog::choose(int index)
{
    chosen = printers[static_cast<std::size_t>(index)];
    chosenLabel.setText(u"Printer: " + chosen);
    chosenLabel.repaint();
}

void tyxPrintDialog::finish(int accepted)
{
    result = accepted != 0 && !chosen.isEmpty() ? 1 : 0;
    close();
}

void tyxPrintDialog::onAccept() { finish(1); }

void tyxPrintDialog::onCancel() { finish(0); }

void tyxPrintDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId()) {
        finish(1);
        return;
    }
    if (event.sourceId == cancelButton.getId()) {
        finish(0);
        return;
    }
    for (std::size_t i = 0; i < printerButtons.size(); ++i)
        if (event.sourceId == printerButtons[i]->getId())
            choose(static_cast<int>(i));
}
