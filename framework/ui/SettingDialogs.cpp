/*
 * Runs the drive, colour and font dialogs modally and copies the choice into the caller's
 * variables only once the user has accepted it.
 */
#include "framework/ui/SettingDialogs.h"

#include "framework/ui/tyxGetColorDialog.h"
#include "framework/ui/tyxGetDriveDialog.h"
#include "framework/ui/tyxGetFontDialog.h"

bool askDrive(tyxComponent* parent, tyxString& drive, const tyxString& title)
{
    tyxGetDriveDialog dialog;
    dialog.setTitle(title);
    if (!dialog.run(parent))
        return false;
    drive = dialog.getDrive();
    return true;
}

bool askColor(tyxComponent* parent, tyxColor& color)
{
    tyxGetColorDialog dialog;
    dialog.showModal(parent);
    if (dialog.getResult() != 1)
        return false;
    color = dialog.getColor();
    return true;
}

bool askFont(tyxComponent* parent, tyxString& face, double* size, int* bold, int* italic, int* underlined)
{
    tyxGetFontDialog dialog;
    // Any size outside the sensible range opens as the default anyway.
    const double start = size != nullptr && *size >= 0 && *size < 10000 ? *size : -1;
    // The range test comes before the cast because converting a double that does not fit an int is
    // undefined. A size of 10.5 opens as 10; a null, negative or NaN size is passed as -1.
    dialog.setFont(face, static_cast<int>(start), bold != nullptr ? *bold : 0,
                   italic != nullptr ? *italic : 0, underlined != nullptr ? *underlined : 0);
    dialog.showModal(parent);
    if (dialog.getResult() != 1)
        return false;
    // The face is always written back; the other four are optional, and a null pointer just drops
    // that part of the choice.
    face = dialog.getFace();
    if (size != nullptr)
        *size = dialog.getSize();
    if (bold != nullptr)
        *bold = dialog.getBold();
    if (italic != nullptr)
        *italic = dialog.getItalic();
    if (underlined != nullptr)
        *underlined = dialog.getUnderlined();
    return true;
}
