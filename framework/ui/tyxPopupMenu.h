#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/Win32PopupMenu.h"

#include <cstdint>

class tyxMenu;
class tyxWindow;

// A context or drop-down menu, built on the stack, shown once and dropped. Callers work
// out the screen point themselves (a button's lower left corner, the mouse position) and
// dispatch on the answer; a choice never reaches a handler as an event.
//
// Command ids are the caller's; 0 means nothing was chosen, separators carry 1.
class tyxPopupMenu {
public:
    tyxPopupMenu();
    virtual ~tyxPopupMenu();
    tyxPopupMenu(const tyxPopupMenu&) = delete;
    tyxPopupMenu& operator=(const tyxPopupMenu&) = delete;

    // The text is translated; a disabled item is greyed and cannot be chosen.
    void addItem(const tyxString& text, std::int32_t commandId, bool enabled);
    void addSeparator();
    // The menu as a submenu entry under its caption and id; 1 when appended. The menu
    // object may go right after: the entry keeps its items.
    int addMenu(tyxMenu& menu);
    // The chosen command id; 0 when dismissed; -1 with no owner and no main frame.
    // A second call shows nothing and answers the first answer.
    int show(int screenX, int screenY, tyxWindow* owner);

    const Win32PopupMenu& getNativeMenu() const { return nativeMenu; }

private:
    Win32PopupMenu nativeMenu;
};
