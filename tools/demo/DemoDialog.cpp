#include "DemoDialog.h"

#include "framework/platform/Window.h"
#include "framework/ui/tyxTablePanel.h"

#include <cstdio>

DemoDialog::DemoDialog()
    : heading(u"A modal dialog", 1),
      body(u"It asks its question in a message box as it opens.\nEscape or the close box closes it.")
{
    setTitle(u"Demo dialog");
    setEscapeCancels(1);
    setSize(460, 220);
}

void DemoDialog::windowOpened(WindowEvent&)
{
    tyxTablePanel* content = getContentPanel();
    content->addColumn(-1);
    content->addRow(44);
    content->addRow(-1);
    content->add(&heading, 0, 0);
    content->add(&body, 0, 1);
}

void DemoDialog::windowActivated(WindowEvent&)
{
    answer = askQuestion(u"Do you like what you see?", u"Question", 6);
    const char16_t* words = answer == 1 ? u"Yes" : answer == 2 ? u"No" : u"Cancel";
    body.setText(tyxString(u"You answered ") + words + u".\nEscape or the close box closes this dialog.");
    std::printf("answer %d\n", answer);
    std::fflush(stdout);
    if (!screenshotPath.empty()) {
        native::writeWindowPng(getHandle(), screenshotPath);
        dismiss();
    }
}

void DemoDialog::onCancel() { dismiss(); }
