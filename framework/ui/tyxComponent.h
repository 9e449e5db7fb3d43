#pragma once
#include "framework/core/Event.h"
#include "framework/core/tyxColor.h"
#include "framework/core/tyxPoint.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"

#include <cstdint>
#include <vector>

class tyxActionHandler;
class tyxDataChangeHandler;
class tyxDrawable;
class tyxListHandler;
class tyxMouseHandler;
class tyxSelectionHandler;
class tyxContainer;
class tyxWindow;

// Every visible element: controls, panels, bars and the windows themselves.
//
// Bounds are client coordinates of the top-level window at every depth, so nothing is
// translated on the way down. There is no event queue of our own: the window calls the
// matching slot at once and a control calls its one registered handler at once.
// A repaint only marks the component dirty in its window; the window paints what is dirty
// once, on the paint message the queue sends when no input is waiting. paintNow paints
// into the window's back buffer at once and copies exactly the component's bounds to the
// screen.
//
// Subclass contract: override the slots you need; a scrollable component answers the
// five scroll operations at the end and the base draws and runs the scroll bar.
class tyxComponent {
public:
    tyxComponent();
    tyxComponent(const tyxComponent& other) = default; // the copy shares the id
    tyxComponent& operator=(const tyxComponent& other) = default;
    virtual ~tyxComponent();

    virtual int isContainer();
    // The drawing context of the window holding this component (the back buffer).
    virtual tyxDrawable* getDrawable(tyxComponent* requester);
    virtual int close();
    virtual tyxWindow* getWindow();
    virtual int isWindow();
    virtual void getMousePosition(int& x, int& y);
    virtual void showTip(int x, int y, const tyxString& text);
    virtual void hidePopups();
    virtual int validate();
    virtual void clientToScreen(tyxPoint& point);
    virtual void screenToClient(tyxPoint& point);
    // Both ends inclusive: one pixel beyond the right and bottom edges counts.
    virtual int containsPoint(int x, int y);
    virtual void paint(tyxDrawable* drawable, const tyxRect& rect);

    // Event handlers.
    virtual void mousePressed(MouseEvent& event);
    virtual void mouseReleased(MouseEvent& event);
    virtual void mouseDoubleClicked(MouseEvent& event);
    virtual void rightMousePressed(MouseEvent& event);
    virtual void mouseMoved(MouseEvent& event);
    virtual void mouseWheel(MouseEvent& event);
    virtual void keyTyped(KeyEvent& event);
    virtual void keyUp(KeyEvent& event);
    virtual void keyDown(KeyEvent& event);
    virtual void keyPageUp(KeyEvent& event);
    virtual void keyPageDown(KeyEvent& event);
    virtual void keyLeft(KeyEvent& event);
    virtual void keyRight(KeyEvent& event);
    virtual void keyHome(KeyEvent& event);
    virtual void keyEnd(KeyEvent& event);
    virtual void keyInsert(KeyEvent& event);
    virtual void keyDelete(KeyEvent& event);
    virtual void keyBackspace(KeyEvent& event);
    virtual void keyEnter(KeyEvent& event);
    // 0: the key was not used and the window moves the focus.
    virtual int keyTab(KeyEvent& event);
    virtual void keyEscape(KeyEvent& event);
    // 1 while Escape has something of the component's own to drop (an open list, a
    // selection); otherwise a dialog's Escape is its Cancel.
    virtual int takesEscape() const { return 0; }
    virtual void keyF1(KeyEvent& event);
    virtual void keyF2(KeyEvent& event);
    virtual void keyF3(KeyEvent& event);
    virtual void keyF4(KeyEvent& event);
    virtual void keyF5(KeyEvent& event);
    virtual void keyF6(KeyEvent& event);
    virtual void keyF7(KeyEvent& event);
    virtual void keyF8(KeyEvent& event);
    virtual void keyF9(KeyEvent& event);
    virtual void keyF10(KeyEvent& event);
    virtual void keyF11(KeyEvent& event);
    virtual void keyF12(KeyEvent& event);
    virtual void focusGained(FocusEvent& event);
    virtual void focusLost(FocusEvent& event);
    virtual void windowOpened(WindowEvent& event);
    virtual void windowActivated(WindowEvent& event);
    // 0 refuses the close.
    virtual int mayClose(WindowEvent& event);
    virtual void windowClosed(WindowEvent& event);
    virtual void resized();
    virtual void destroyed();
    virtual void closeRequested();

    virtual tyxColor getBackgroundColor();
    virtual tyxColor getForegroundColor();

    // The built-in vertical scroll bar asks these.
    virtual int isScrollable();
    virtual std::int64_t getItemCount();
    virtual std::int64_t getFirstVisibleItem();
    virtual int getVisibleItemCount();
    virtual void scrollTo(std::int64_t firstItem);

    // State.
    int getId() const { return id; }
    tyxString getTypeName() const { return typeName; }
    // Forgets the window found through the old parent: a component placed in a dialog
    // and later elsewhere must not reach the dialog's window after it has gone.
    void setParent(tyxComponent* newParent)
    {
        parent = newParent;
        window = nullptr;
    }
    tyxComponent* getParent() const { return parent; }
    void setSize(int width, int height);
    void setLocation(int x, int y);
    int getX() const;
    int getY() const;
    int getWidth() const;
    int getHeight() const;
    tyxRect getBounds() const { return tyxRect(boundsX, boundsY, boundsWidth, boundsHeight); }
    int isShowing() const { return shown && parentShown ? 1 : 0; }
    int isEnabled() const { return enabled ? 1 : 0; }
    int isVisible() const { return shown ? 1 : 0; }
    void setFocusable(int flag);
    int isFocusable() const;
    void setRequired(int flag) { required = flag; }
    int isRequired() const { return required; }
    void setInheritBackground(int flag) { inheritBackground = flag; }
    int getInheritBackground() const { return inheritBackground; }
    int getAlignment() const { return alignment; }
    void setBorderShown(int flag) { borderShown = flag; }
    void showBorder(int flag);
    tyxColor getBackground() const { return background; }
    tyxColor getForeground() const { return foreground; }
    int hasFocus() const;
    void setTipText(const tyxString& text) { tipText = text; }
    tyxString getTipText() const { return tipText; }
    void setParentShownFlag(int flag) { parentShown = flag; }
    int getParentShown() const { return parentShown; }
    int isPaintEnabled() const { return paintEnabled; }
    void setValidated(int flag) { validated = flag; }
    int isValidated() const { return validated; }
    void setTitle(const tyxString& text) { title = text; }
    tyxString getTitle() const { return title; }

    // Layout cell, read only by a table panel parent.
    void setLayoutCell(int column, int row, int columnSpan, int rowSpan);
    int getLayoutColumn() const { return cellColumn; }
    int getLayoutRow() const { return cellRow; }
    int getLayoutColumnSpan() const { return cellColumnSpan; }
    int getLayoutRowSpan() const { return cellRowSpan; }

    // State changes that repaint.
    void setEnabled(int flag);
    void setAlignment(int code);
    void setFont(const tyxString& faceName, int size, int bold, int italic);
    void setPaintEnabled(int flag);
    void setBackground(const tyxColor& color);
    void setForeground(const tyxColor& color);
    void setVisible(int flag);

    // Painting.
    int canPaint() const;
    // Marks the component for the window's next paint; several calls in one handler give
    // one paint.
    void repaint();
    // Paints at once into the back buffer and copies the bounds to the screen, for callers
    // that must see the pixels now (tests, benchmarks, printing).
    void paintNow();
    int paintAll(tyxDrawable* drawable);
    // How many times the component has painted itself, alone or with its parent.
    int getPaintCount() const { return paintCount; }

    // Mouse entry points the window calls: the scroll bar first, then the slot.
    void handleMousePressed(MouseEvent& event);
    void handleMouseReleased(MouseEvent& event);
    void handleMouseMoved(MouseEvent& event);
    void handleMouseDoubleClicked(MouseEvent& event);
    void dispatchRightMousePressed(MouseEvent& event);
    void dispatchMouseWheel(MouseEvent& event);

    // Handlers (not owned; null removes) and firing.
    void setActionHandler(tyxActionHandler* handler) { actionHandler = handler; }
    void setDataChangeHandler(tyxDataChangeHandler* handler) { dataChangeHandler = handler; }
    void setSelectionHandler(tyxSelectionHandler* handler) { selectionHandler = handler; }
    void setMouseHandler(tyxMouseHandler* handler) { mouseHandler = handler; }
    void setListHandler(tyxListHandler* handler) { listHandler = handler; }
    tyxActionHandler* getActionHandler() const { return actionHandler; }
    tyxListHandler* getListHandler() const { return listHandler; }
    void fireActionEvent(ActionEvent& event);
    void fireDataChangeEvent(ChangeEvent& event);
    void fireSelectionEvent(SelectionEvent& event);
    void fireMouseEvent(MouseEvent& event);

    // Focus and window services.
    void setFocusedComponent(tyxComponent* target);
    void setCursor(int kind);

    // The message boxes with this component's window as the owner.
    void showInfoMessage(const tyxString& text, const tyxString& caption);
    void showWarningMessage(const tyxString& text, const tyxString& caption);
    void showErrorMessage(const tyxString& text, const tyxString& caption);
    // 1 yes, 2 no, 3 ok, 4 anything else; kinds 5 yes/no, 6 yes/no/cancel, 7 ok/cancel.
    int askQuestion(const tyxString& text, const tyxString& caption, int kind);

    // Scroll-bar geometry of the last paint (for tests and subclasses).
    const tyxRect& getScrollTrack() const { return scrollTrack; }
    const tyxRect& getScrollThumb() const { return scrollThumb; }
    const tyxRect& getScrollLineUp() const { return scrollLineUp; }
    const tyxRect& getScrollLineDown() const { return scrollLineDown; }
    const tyxRect& getScrollPageUp() const { return scrollPageUp; }
    const tyxRect& getScrollPageDown() const { return scrollPageDown; }
    const tyxRect& getScrollToTop() const { return scrollToTop; }
    const tyxRect& getScrollToBottom() const { return scrollToBottom; }
    int getPressedScrollPart() const { return pressedScrollPart; }

    // Scroll-bar button codes of pressedScrollPart.
    static constexpr int lineUpPart = 21;
    static constexpr int lineDownPart = 22;
    static constexpr int pageUpPart = 23;
    static constexpr int pageDownPart = 24;
    static constexpr int toTopPart = 25;
    static constexpr int toBottomPart = 26;
    static constexpr int scrollBarWidth = 21;

protected:
    // Passes a visibility change down by type name: table-like panels and card panels
    // hand it to their children; other components keep it to themselves.
    static void passParentShown(tyxComponent* child, int flag);

    int required = 0;
    int shown = 1;
    int enabled = 1;
    int focusable = 1;
    tyxColor foreground;
    tyxColor background;
    tyxRect scrollTrack;
    tyxRect scrollThumb;
    tyxRect scrollLineUp;
    tyxRect scrollLineDown;
    tyxRect scrollPageUp;
    tyxRect scrollPageDown;
    tyxRect scrollToTop;
    tyxRect scrollToBottom;
    int pressedScrollPart = -1;
    int thumbDragY = -1;
    tyxString tipText;
    int paintEnabled = 1;
    int validated = 0;
    int borderShown = 0;
    // Set by a control whose paint() fills all of the area it is given with the window
    // colour first: paintAll then leaves that area to it instead of filling it twice.
    bool paintsOwnBackground = false;
    tyxString fontName;
    int fontSize = 10;
    int fontBold = 0;
    int fontItalic = 0;
    tyxString typeName;
    int inheritBackground = 1;
    int alignment = 0;
    tyxListHandler* listHandler = nullptr;
    tyxActionHandler* actionHandler = nullptr;
    tyxDataChangeHandler* dataChangeHandler = nullptr;
    tyxSelectionHandler* selectionHandler = nullptr;
    tyxMouseHandler* mouseHandler = nullptr;
    tyxComponent* parent = nullptr;
    tyxWindow* window = nullptr;
    int parentShown = 1;
    int cellColumn = 0;
    int cellRow = 0;
    int cellColumnSpan = 0;
    int cellRowSpan = 0;
    int boundsX = 0;
    int boundsY = 0;
    int boundsWidth = 100;
    int boundsHeight = 20;
    int id = 0;
    int paintCount = 0;
    tyxString title;

private:
    friend class tyxContainer;
    // The containers that list this component, so a component destroyed while they live
    // leaves no dangling entry behind. A copy is listed nowhere.
    struct ContainerLinks {
        ContainerLinks() = default;
        ContainerLinks(const ContainerLinks&) {}
        ContainerLinks& operator=(const ContainerLinks&) { return *this; }
        std::vector<tyxContainer*> containers;
    };
    ContainerLinks listedIn;

    // Scroll bar (tyxComponentScrollBar.cpp).
    bool decideScrollBar(tyxDrawable* drawable, tyxRect& bar);
    void layoutAndDrawScrollBar(tyxDrawable* drawable, const tyxRect& bar);
    void performScrollPart(int part);
    void scrollPageUpAction();
    void scrollPageDownAction();
};
