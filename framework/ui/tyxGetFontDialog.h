#pragma once
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxValueDialog.h"

// A font face of the installed families, a whole size above 7 and the three styles.
class tyxGetFontDialog : public tyxValueDialog {
public:
    tyxGetFontDialog();

    void setFont(const tyxString& faceName, int pointSize, int isBold, int isItalic, int isUnderlined);
    tyxString getFace() const { return face; }
    int getSize() const { return size; }
    int getBold() const { return bold; }
    int getItalic() const { return italic; }
    int getUnderlined() const { return underlined; }

    tyxComboBox& getFaceBox() { return faceBox; }
    tyxTextField& getSizeField() { return sizeField; }
    tyxCheckBox& getBoldBox() { return boldBox; }
    tyxCheckBox& getItalicBox() { return italicBox; }
    tyxCheckBox& getUnderlinedBox() { return underlinedBox; }

protected:
    void buildContent(tyxTablePanel* panel) override;
    void prepare() override;
    bool validateInput() override;

private:
    tyxLabel nameLabel;
    tyxLabel sizeLabel;
    tyxComboBox faceBox;
    tyxTextField sizeField;
    tyxCheckBox boldBox;
    tyxCheckBox italicBox;
    tyxCheckBox underlinedBox;
    tyxString face;
    int size = -1;
    int bold = 0;
    int italic = 0;
    int underlined = 0;
};
