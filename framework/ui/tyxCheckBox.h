#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

// A two-state box with a caption. A press or the space bar (while focused) flips it,
// marks its window's data as changed and raises an ActionEvent; setChecked marks the
// data changed too but raises nothing. A right click offers to change the caption's
// text through the language service.
class tyxCheckBox : public tyxComponent {
public:
    tyxCheckBox();
    ~tyxCheckBox() override;

    // Stored as given; the caption is translated when painted.
    void setText(const tyxString& text);
    tyxString getText() const { return caption; }
    void setChecked(bool flag);
    int isChecked() const { return checked; }
    // Flips the state and raises the event; 0 when disabled or not showing.
    int toggle();

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    int validate() override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override; // another press
    void rightMousePressed(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;

private:
    void markWindowChanged();
    void pressAndToggle();

    tyxString caption;
    int checked = 0;
    int pressed = 0;
    int actionId = 0; // the component id, taken at construction
    LifetimeFlag lifetime;
};
