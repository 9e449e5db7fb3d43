#pragma once
#include <functional>
#include <string>

namespace native {

// Headless answers for modal boxes, popup menus and the print and file dialogs. A test
// queues them before it acts; each box takes the next one instead of running its loop.
struct ModalAnswer {
    int code = 0;     // the button, menu command or dialog result chosen
    std::string text; // a file path, printer name or typed text, when the box asks one
};

void pushModalAnswer(ModalAnswer answer);
void clearModalAnswers();
int pendingModalAnswers();
// Takes the next answer for the box described by text. With none queued the box was
// not expected: the unexpected-box handler gets the text and the result is false.
bool takeModalAnswer(const std::string& text, ModalAnswer& answer);

// Default handler: prints the text to standard error and aborts, so no test passes
// over a box it did not expect. Tests may install one that records a failure.
using UnexpectedBoxHandler = std::function<void(const std::string& text)>;
void setUnexpectedBoxHandler(UnexpectedBoxHandler handler);

} // namespace native
