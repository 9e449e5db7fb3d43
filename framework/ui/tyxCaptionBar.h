#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

class tyxCaptionBarListener;

// A title strip drawn at the top of a frame or dialog: a gradient, the title in bold
// white and up to three boxes (minimise, maximise or restore, close) from the right.
// A hidden box leaves its place to the next one. The boxes are placed by every paint,
// so a bar that was never painted ignores every press.
class tyxCaptionBar : public tyxComponent {
public:
    tyxCaptionBar();
    ~tyxCaptionBar() override;

    // Stored translated.
    void setTitle(const tyxString& text);
    tyxString getTitle() const { return title; }
    void setMinimizeButton(int flag) { showMinimize = flag; }
    void setMaximizeButton(int flag) { showMaximize = flag; }
    void setCloseButton(int flag) { showClose = flag; }
    // Not owned; null stops the reports.
    void setListener(tyxCaptionBarListener* receiver) { listener = receiver; }

    // Box geometry of the last paint; empty for a hidden box.
    const tyxRect& getMinimizeBox() const { return minimizeBox; }
    const tyxRect& getMaximizeBox() const { return maximizeBox; }
    const tyxRect& getCloseBox() const { return closeBox; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override; // a second press

private:
    // Places a box of height boxHeight ending at column right; returns it.
    static tyxRect placeBox(const tyxRect& bar, int right, int boxHeight);

    tyxCaptionBarListener* listener = nullptr;
    tyxString title;
    int showMinimize = 0;
    int showMaximize = 0;
    int showClose = 0;
    tyxRect minimizeBox;
    tyxRect maximizeBox;
    tyxRect closeBox;
};
