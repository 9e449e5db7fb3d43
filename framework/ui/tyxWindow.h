#pragma once
#include "framework/platform/Message.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxTooltip.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Win32Window;
class tyxMenuBar;
class tyxTablePanel;

// The component of one native top-level window: the base of tyxDialog and tyxFrame.
// It owns the native wrapper and the content panel that holds everything shown, and it
// is where input is routed: mouse events go to the component under the pointer (the
// pressed one keeps the moves and the release), keys to the focused component, Tab and
// Shift+Tab move the focus, Enter and Escape run the accept and cancel actions when
// asked to. Routing lives here and in the component base only, never in a control.
//
// The keyboard focus is one value for the whole program (the application object's
// focused component id); a window keeps no focus of its own.
class tyxOpenPopup;

class tyxWindow : public tyxComponent, public tyxActionHandler {
public:
    tyxWindow();
    ~tyxWindow() override;
    tyxWindow(const tyxWindow&) = delete;
    tyxWindow& operator=(const tyxWindow&) = delete;

    int isWindow() override;
    void getMousePosition(int& x, int& y) override;
    void showTip(int x, int y, const tyxString& text) override;
    void hidePopups() override;
    void clientToScreen(tyxPoint& point) override;
    void screenToClient(tyxPoint& point) override;

    // Routing of input (event handlers of the window itself).
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override;
    void mouseWheel(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;
    void keyLeft(KeyEvent& event) override;
    void keyRight(KeyEvent& event) override;
    void keyHome(KeyEvent& event) override;
    void keyEnd(KeyEvent& event) override;
    void keyInsert(KeyEvent& event) override;
    void keyDelete(KeyEvent& event) override;
    void keyBackspace(KeyEvent& event) override;
    void keyEnter(KeyEvent& event) override;
    int keyTab(KeyEvent& event) override;
    void keyEscape(KeyEvent& event) override;
    void keyF1(KeyEvent& event) override;
    void keyF2(KeyEvent& event) override;
    void keyF3(KeyEvent& event) override;
    void keyF4(KeyEvent& event) override;
    void keyF5(KeyEvent& event) override;
    void keyF6(KeyEvent& event) override;
    void keyF7(KeyEvent& event) override;
    void keyF8(KeyEvent& event) override;
    void keyF9(KeyEvent& event) override;
    void keyF10(KeyEvent& event) override;
    void keyF11(KeyEvent& event) override;
    void keyF12(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;
    void resized() override;

    virtual void onAccept();
    virtual void onCancel();
    // Drawn over the content after each paint of it (a dialog's own title strip).
    virtual void paintDecorations(tyxDrawable* buffer);
    virtual tyxWindow* getTopLevelWindow() = 0;
    // Copies that rectangle of the back buffer to the screen; nonzero when copied.
    virtual int flush(int x, int y, int width, int height);
    // Attaches a menu bar, or detaches it with null. The window draws it as a row above the
    // content panel; a press on a caption opens its drop-down, and the chosen command
    // reaches actionPerformed as an ActionEvent with the command's id.
    virtual int setMenuBar(tyxMenuBar* bar);
    static constexpr int menuBarHeight = 24;
    // The captions' places in the row, as last painted.
    const std::vector<tyxRect>& getMenuCaptionRects() const { return menuCaptionRects; }
    // Opens drop-down index under its caption and dispatches the choice; the chosen id.
    int openMenu(int index);
    virtual void shortcutPressed(int key, int shift, int control);

    // Attributes.
    void setEnterAccepts(int flag) { enterAccepts = flag; }
    void setEscapeCancels(int flag) { escapeCancels = flag; }
    void setDataChanged(int flag) { dataChanged = flag; }
    int isDataChanged() const { return dataChanged; }
    void setCentered(int flag) { centered = flag; }
    int isCentered() const { return centered; }
    void setMaximized() { maximized = 1; }
    int isMaximized() const { return maximized; }
    tyxTablePanel* getContentPanel() const { return contentPanel; }
    void setTitle(const tyxString& text);
    tyxString getTitle() const;
    void setIconFile(const tyxString& file) { iconFile = file; }
    tyxString getIconFile() const { return iconFile; }
    void setInstance(void* module);
    void* getInstance() const;
    native::WindowHandle getHandle() const;
    void setHandle(native::WindowHandle handle);
    int getClientRect(tyxRect& rect) const;
    int getClientWidth() const;
    int getClientHeight() const;
    void hideCaret();
    void setCursor(int kind);
    int hasMenuBar() const { return menuBarSet; }
    tyxMenuBar* getMenuBar() const { return menuBar; }
    Win32Window* getNativeWindow() const { return nativeWindow.get(); }
    tyxTooltip& getTooltip() { return tooltip; }

    // The modeless popup open over this window, null when none; hidePopups dismisses it.
    void setOpenPopup(tyxOpenPopup* popup) { openPopup = popup; }
    tyxOpenPopup* getOpenPopup() const { return openPopup; }

    // Forgets the pressed component: a modal dialog took the input, so its release will
    // never come here.
    void releasePressedComponent()
    {
        pressedComponent = nullptr;
        pressedComponentId = 0;
    }

    // Painting held until the queue has no input waiting. markDirty remembers a component
    // for the next paint message, invalidateWhole the whole window; paintPending paints
    // what is remembered at once, each component once, ancestors before none of their own
    // children. Readers of the window's pixels call paintPending first.
    void markDirty(tyxComponent* component);
    void invalidateWhole();
    void paintPending();
    int hasPendingPaint() const { return wholeDirty || !dirtyComponents.empty() ? 1 : 0; }
    // A window painted whole while not shown (laid out at its size, with nothing changed
    // since) holds that paint in its surface: the paint asked for when it shows puts it on
    // the screen instead of painting it again. Taking it clears it.
    void noteWholePaintedWhileHidden() { wholePaintedWhileHidden = true; }
    bool takeWholePaintedWhileHidden() { return std::exchange(wholePaintedWhileHidden, false); }

    // Focus: focusLost on the old component (which no longer has the focus by then),
    // then focusGained on the target. Nothing for null or the focused component.
    void setFocusTo(tyxComponent* target);
    int isShortcut(int key, int shift, int control) const;

protected:
    // The paint of a top-level window: the content panel laid over the client area,
    // then painted whole into the window's back buffer.
    void paintContentPanel(tyxDrawable* buffer);
    // The focused component when it lies in this window, else null.
    tyxComponent* focusedComponent();
    // The component behind a remembered pointer when it is still in the tree: a handler
    // may have taken it out, and nothing may be called on it then.
    tyxComponent* stillInTree(tyxComponent* component, int componentId);
    // Mouse target by the stacking rule: non-containers from the top down, then
    // containers. Enabled is required in both passes, or only in the container pass.
    tyxComponent* findStackedTarget(int x, int y, bool enabledLeaves, bool enabledContainers);
    template <typename Slot>
    void routeKey(KeyEvent& event, Slot slot, bool needsEnabled);

    struct Shortcut {
        std::uint16_t key = 0;
        int shift = 0;
        int control = 0;
    };

    std::unique_ptr<Win32Window> nativeWindow;
    tyxOpenPopup* openPopup = nullptr;
    int enterAccepts = 0;
    int escapeCancels = 0;
    std::vector<Shortcut> shortcuts;
    tyxComponent* hoverComponent = nullptr;
    int hoverComponentId = 0;
    tyxComponent* pressedComponent = nullptr;
    int pressedComponentId = 0;
    tyxTooltip tooltip;
    int dataChanged = 0;
    std::unique_ptr<tyxTablePanel> ownContentPanel;
    tyxTablePanel* contentPanel = nullptr;
    int maximized = 0;
    int centered = 1;
    void paintMenuBar(tyxDrawable* buffer, const tyxRect& row);
    tyxMenuBar* menuBar = nullptr;
    int menuBarSet = 0;
    std::vector<tyxRect> menuCaptionRects;
    tyxString iconFile;

private:
    // Kept by id and looked up at paint time: a component taken out of the tree or
    // destroyed before the paint is then simply not found.
    struct DirtyComponent {
        int id = 0;
        const tyxComponent* component = nullptr;
    };
    bool hasDirtyAncestor(tyxComponent* component, const std::vector<DirtyComponent>& entries) const;
    std::vector<DirtyComponent> dirtyComponents;
    // A window not painted since it was made or resized paints whole.
    bool wholeDirty = true;
    bool wholePaintedWhileHidden = false;
};
