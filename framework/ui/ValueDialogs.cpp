/*
 * Each prompt here builds its dialog as a local object, loads it with the caller's current values,
 * runs it modally and copies the answer back only after the user accepts. Text and number prompts
 * share runStringDialog, and the prompts for several values share askStrings. The caller's
 * variables are both the starting text and the place for the result, so a cancel leaves them
 * untouched. askAmountOrPercentage differs in one point: it can write its results and still return
 * false.
 */
#include "framework/ui/ValueDialogs.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxGetAmountOrPercentageDialog.h"
#include "framework/ui/tyxGetMaskedInputDialog.h"
#include "framework/ui/tyxGetNoteDialog.h"
#include "framework/ui/tyxGetNumberDialog.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "framework/ui/tyxMultipleInputDialog.h"

#include <utility>
#include <vector>

namespace {

using Row = std::pair<const tyxString*, tyxString*>;

// The one-line prompt run over value: it is replaced only when the user confirms.
bool runStringDialog(tyxGetStringDialog& dialog, tyxComponent* parent, const tyxString& prompt, tyxString& value,
                     const tyxString& title, int fieldSpan)
{
    dialog.setPrompt(prompt);
    dialog.getField().setText(value);
    dialog.setFieldSpan(fieldSpan);
    dialog.setTitle(title);
    if (!dialog.run(parent))
        return false;
    value = dialog.getField().getText();
    return true;
}

// Shows one row for each label and value pair and reads the rows back by the same index, so the
// order of rows decides which variable gets which text. The rows hold pointers to the caller's
// strings, not copies. widths is indexed without a check and must have at least as many entries as
// rows.
bool askStrings(tyxComponent* parent, const std::vector<Row>& rows, const std::vector<int>& widths,
                const tyxString& title, bool required = false)
{
    tyxMultipleInputDialog dialog;
    for (std::size_t i = 0; i < rows.size(); ++i)
        dialog.addField(*rows[i].first, *rows[i].second, required ? 1 : 0, widths[i]);
    dialog.setTitle(title);
    if (parent == nullptr)
        parent = theApplication().getMainFrame();
    dialog.showModal(parent);
    // The accepted field decides, not the result of showModal; with any value but 1 no row is
    // written back.
    if (dialog.accepted != 1)
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        *rows[i].second = dialog.getValue(static_cast<int>(i));
    return true;
}

} // namespace

bool askString(tyxComponent* parent, const tyxString& prompt, tyxString& value, const int& passwordFlag,
               const tyxString& title, int fieldSpan)
{
    tyxGetStringDialog dialog;
    // Any non-zero flag turns on password mode, and that happens before the shared helper fills
    // the field and opens the dialog.
    if (passwordFlag != 0)
        dialog.getField().setPasswordMode();
    return runStringDialog(dialog, parent, prompt, value, title, fieldSpan);
}

bool askNumberText(tyxComponent* parent, const tyxString& prompt, tyxString& value, const tyxString& title,
                   int fieldSpan, int decimals, bool negativeAllowed)
{
    tyxGetStringDialog dialog;
    // The number rules are set on the dialog before it runs; what comes back is still text, and
    // turning it into a number is left to the caller.
    dialog.setNumeric(decimals, negativeAllowed);
    return runStringDialog(dialog, parent, prompt, value, title, fieldSpan);
}

bool askNote(tyxComponent* parent, const tyxString& prompt, tyxString& text, const tyxString& title)
{
    tyxGetNoteDialog dialog;
    dialog.setPrompt(prompt);
    dialog.setNote(text);
    dialog.setTitle(title);
    if (!dialog.run(parent))
        return false;
    text = dialog.getNote();
    return true;
}

bool askMaskedInput(tyxComponent* parent, const tyxString& prompt, tyxString& value, const tyxString& mask,
                    const tyxString& title)
{
    tyxGetMaskedInputDialog dialog;
    dialog.setPrompt(prompt);
    // An empty mask leaves the field as the dialog set it up.
    if (!mask.isEmpty())
        dialog.getField().setMask(mask);
    dialog.getField().setText(value);
    dialog.setTitle(title);
    if (!dialog.run(parent))
        return false;
    value = dialog.getField().getText();
    return true;
}

bool askNumber(tyxComponent* parent, double minimum, double maximum, int decimals, const tyxString& prompt,
               tyxString& value, const tyxString& title)
{
    tyxGetNumberDialog dialog;
    dialog.setAllowedRange(minimum, maximum, decimals);
    dialog.setPrompt(prompt);
    dialog.getField().setText(value);
    dialog.setTitle(title);
    if (!dialog.run(parent))
        return false;
    value = dialog.getField().getText();
    return true;
}

bool askAmountOrPercentage(tyxComponent* parent, double minimum, double maximum, int decimals,
                           const tyxString& prompt, double& amount, int& isPercentage, const tyxString& title)
{
    tyxGetAmountOrPercentageDialog dialog;
    dialog.setAllowedRange(minimum, maximum, decimals);
    dialog.setPrompt(prompt);
    // A starting percentage goes to the spinner only from 0 to 100, and the cast drops its
    // fraction: 12.5 is shown as 12. Everything else starts in the amount field.
    if (isPercentage != 0 && amount >= 0 && amount <= 100)
        dialog.getSpinner().setText(tyxString::fromLong(static_cast<long>(amount)));
    else
        dialog.getAmountField().setText(tyxString::fromDouble(amount, -1));
    dialog.setTitle(title);
    if (!dialog.run(parent))
        return false;
    // The spinner is read first and wins when above 0: with 15 in the spinner and 3.50 in the
    // amount field, amount becomes 15 and isPercentage 1. The amount field counts only when the
    // spinner gives 0 or less.
    const long percentage = dialog.getSpinner().getText().toLong();
    if (percentage > 0) {
        amount = static_cast<double>(percentage);
        isPercentage = 1;
    } else {
        amount = dialog.getAmountField().getText().toDouble();
        isPercentage = 0;
    }
    // Both results are already written at this point, so false does not mean they are unchanged:
    // an accepted 0 sets amount to 0 and returns false, as a cancel does. An amount of 0.02
    // passes, 0.01 does not.
    return amount > 0.01;
}

bool askTwoStrings(tyxComponent* parent, const tyxString& label1, tyxString& value1, const tyxString& label2,
                   tyxString& value2, const tyxString& title, int width1, int width2, bool required)
{
    // The braces build temporary lists of pointers, which last until askStrings has returned; it
    // writes the answers straight into the caller's variables.
    return askStrings(parent, {{&label1, &value1}, {&label2, &value2}}, {width1, width2}, title, required);
}

bool askThreeStrings(tyxComponent* parent, const tyxString& label1, tyxString& value1, const tyxString& label2,
                     tyxString& value2, const tyxString& label3, tyxString& value3, const tyxString& title,
                     int width1, int width2, int width3, bool required)
{
    return askStrings(parent, {{&label1, &value1}, {&label2, &value2}, {&label3, &value3}}, {width1, width2, width3},
                      title, required);
}

bool askFourStrings(tyxComponent* parent, const tyxString& label1, tyxString& value1, const tyxString& label2,
                    tyxString& value2, const tyxString& label3, tyxString& value3, const tyxString& label4,
                    tyxString& value4, const tyxString& title, int width1, int width2, int width3, int width4)
{
    // No required argument is passed, so askStrings uses its default of false and all four rows
    // may stay empty.
    return askStrings(parent, {{&label1, &value1}, {&label2, &value2}, {&label3, &value3}, {&label4, &value4}},
                      {width1, width2, width3, width4}, title);
}
