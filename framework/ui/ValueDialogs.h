#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// The prompts every screen asks its values with. parent may be null (the main frame is
// used); each returns true only when the user accepted, and leaves its out-arguments as
// they were otherwise.

// fieldSpan: the columns of 70 pixels the field covers, 1 to 5; anything else the row.
bool askString(tyxComponent* parent, const tyxString& prompt, tyxString& value, const int& passwordFlag,
               const tyxString& title, int fieldSpan);
// A number typed as text (digits, one point with at most decimals digits behind it, a
// leading minus when negativeAllowed); any other text is refused with "Please enter a
// number" and the prompt stays open. fieldSpan as askString.
bool askNumberText(tyxComponent* parent, const tyxString& prompt, tyxString& value, const tyxString& title,
                   int fieldSpan, int decimals, bool negativeAllowed);
// The note comes back with its lines joined by CR LF.
bool askNote(tyxComponent* parent, const tyxString& prompt, tyxString& text, const tyxString& title);
// The value without the mask's literal characters.
bool askMaskedInput(tyxComponent* parent, const tyxString& prompt, tyxString& value, const tyxString& mask,
                    const tyxString& title);
// Two decimals are always typed; the limits themselves are allowed.
bool askNumber(tyxComponent* parent, double minimum, double maximum, int decimals, const tyxString& prompt,
               tyxString& value, const tyxString& title);
// Either an amount or a whole percentage (isPercentage 1). Writes both back after an
// accept, and answers true only for an amount above 0.01.
bool askAmountOrPercentage(tyxComponent* parent, double minimum, double maximum, int decimals,
                           const tyxString& prompt, double& amount, int& isPercentage, const tyxString& title);
// Width codes as tyxMultipleInputDialog::spanFor. With required, OK is refused while either
// value is empty or blank; otherwise no value is required.
bool askTwoStrings(tyxComponent* parent, const tyxString& label1, tyxString& value1, const tyxString& label2,
                   tyxString& value2, const tyxString& title, int width1, int width2, bool required = false);
// required as askTwoStrings.
bool askThreeStrings(tyxComponent* parent, const tyxString& label1, tyxString& value1, const tyxString& label2,
                     tyxString& value2, const tyxString& label3, tyxString& value3, const tyxString& title,
                     int width1, int width2, int width3, bool required = false);
bool askFourStrings(tyxComponent* parent, const tyxString& label1, tyxString& value1, const tyxString& label2,
                    tyxString& value2, const tyxString& label3, tyxString& value3, const tyxString& label4,
                    tyxString& value4, const tyxString& title, int width1, int width2, int width3, int width4);
