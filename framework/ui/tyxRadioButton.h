#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

#include <vector>

// One option of a radio group.
struct RadioOption {
    tyxString caption;
    int value = 0; // the action event's id
    tyxRect rectangle; // mark and caption at the last paint
};

// A group of options, at most one selected, in a column (the default) or a row, mirrored
// for right-to-left languages. Options that do not fit are scrolled into view with the
// arrow keys. A press selects an option and raises an action event (id the value, text
// the caption); the right button edits the caption's translation.
class tyxRadioButton : public tyxComponent {
public:
    static constexpr int columnLayout = 5;
    static constexpr int rowLayout = 6;

    tyxRadioButton();
    ~tyxRadioButton() override;

    void addOption(const tyxString& caption, int value);
    void setHorizontal(bool flag);
    // The first option of that caption (ignoring case); no event. Unknown: no change.
    void setSelectedText(const tyxString& caption);
    tyxString getSelectedText() const;
    int getSelectedIndex() const { return selected; }
    int getOptionCount() const { return static_cast<int>(options.size()); }
    const RadioOption& getOption(int index) const { return options[static_cast<std::size_t>(index)]; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }

    // A required group needs an option chosen.
    int validate() override;
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyLeft(KeyEvent& event) override;
    void keyRight(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;

private:
    int optionAt(int x, int y);
    void scrollBack();
    void scrollOn();
    void markWindowChanged();

    std::vector<RadioOption> options;
    int selected = -1;
    int firstVisible = 0;
    int lastVisible = -1;
    LifetimeFlag lifetime;
};
