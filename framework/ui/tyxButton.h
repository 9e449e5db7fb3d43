#pragma once
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/TranslatedCaption.h"
#include "framework/ui/tyxComponent.h"

#include <initializer_list>
#include <vector>

// The push button of every screen: a translated caption or a picture on a themed face.
// A click (press, then release inside the button) or the space bar while it has the
// focus raises one ActionEvent whose id and source id are the button's id.
//
// The positions of the latest press on any button are kept for all buttons: an event
// raised by the space bar carries them, not this button's position.
class tyxButton : public tyxComponent {
public:
    static constexpr int imageStyle = 2;

    tyxButton();
    tyxButton(const tyxButton& other) = default;
    tyxButton& operator=(const tyxButton& other) = default;
    ~tyxButton() override;

    // Stored translated.
    void setText(const tyxString& text);
    tyxString getText() const { return caption; }
    void setStyle(int newStyle);
    int getStyle() const { return style; }
    // A picture on the face; style 2 with an empty caption shows only the picture.
    void setImage(const tyxString& fileName, int imageAlignment);
    tyxString getImage() const { return imageFile; }
    // The text the button's events carry as action command (empty unless set).
    void setActionCommand(const tyxString& text) { actionCommand = text; }
    // Drop-down mode: a press opens a menu of the items (name the caption, value the
    // command read as a number for the event id) instead of clicking.
    void setDropDownItems(const std::vector<tyxProperty>& items);
    int isPressed() const { return pressed; }

    // Raises the ActionEvent now; nothing unless enabled and showing.
    void fireAction();

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    int validate() override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override; // a whole click
    void mouseMoved(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;

private:
    void openDropDown();
    // The event of a click or a drop-down choice, placed where the latest press was.
    ActionEvent actionAtLatestPress(std::int64_t eventId, const tyxString& command) const;

    // The latest press on any button, window and screen coordinates.
    static int latestPressX;
    static int latestPressY;
    static int latestPressScreenX;
    static int latestPressScreenY;

    tyxString caption;
    TranslatedCaption translation; // of caption, as painted
    tyxString imageFile;
    int hasImage = 0;
    int imageAlignment = 0; // kept; the face places the picture itself
    int style = 3;
    int pressed = 0;
    int dropDown = 0;
    std::vector<tyxProperty> dropDownItems;
    tyxString actionCommand;
    LifetimeFlag lifetime;
};

// One button of a dialog's row: its caption and its picture file in the images folder.
struct ButtonSetUp {
    tyxButton* button;
    const char16_t* caption;
    const char16_t* picture;
};
// Gives each button its caption, its picture and the handler of its clicks.
void setUpButtons(std::initializer_list<ButtonSetUp> buttons, tyxActionHandler* handler);
