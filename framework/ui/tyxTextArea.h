#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxTimer.h"
#include "framework/ui/tyxTimerHandler.h"

#include <cstdint>
#include <vector>

// The multi-line editor of notes and descriptions: a list of lines painted in a fixed-
// pitch font, a caret as line and column, a selection, the component's scroll bar for
// the lines and column scrolling. It raises no events; screens read getText (lines
// joined with CR LF) when they save. CR LF, a lone CR and a lone LF each end a line, and
// empty lines are kept, so a note comes back as it was written.
class tyxTextArea : public tyxComponent, public tyxTimerHandler {
public:
    tyxTextArea();
    ~tyxTextArea() override;
    tyxTextArea(const tyxTextArea&) = delete;
    tyxTextArea& operator=(const tyxTextArea&) = delete;

    struct Line {
        tyxString text;
        tyxRect rect;
    };
    struct Position {
        int line = 0;
        int column = 0;
    };

    void setText(const tyxString& text);
    tyxString getText() const;
    // Positive counts limit the text (as getText gives it) while typing and pasting.
    void setMaxLength(int count) { maxLength = count; }
    int getMaxLength() const { return maxLength; }
    static void splitLines(const tyxString& text, std::vector<tyxString>& out);

    int getLineCount() const { return static_cast<int>(lines.size()); }
    tyxString getLine(int index) const;
    Position getCaret() const { return Position{caretLine, caretColumn}; }
    bool hasSelection() const;
    Position getSelectionStart() const { return selectionStart; }
    Position getSelectionEnd() const { return selectionEnd; }
    int getFirstVisibleLine() const { return firstVisibleLine; }

    int validate() override;
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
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
    void keyEscape(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;
    int isScrollable() override { return 1; }
    std::int64_t getItemCount() override { return getLineCount(); }
    std::int64_t getFirstVisibleItem() override { return firstVisibleLine; }
    int getVisibleItemCount() override { return visibleLineCount; }
    void scrollTo(std::int64_t firstItem) override;
    void timerFired(std::int64_t timerId) override;

    static constexpr std::int64_t leftTimerId = 1001;
    static constexpr std::int64_t rightTimerId = 1002;
    static constexpr std::int64_t upTimerId = 1003;
    static constexpr std::int64_t downTimerId = 1004;

    // Menu commands.
    static constexpr int selectAllCommand = 1;
    static constexpr int cutCommand = 2;
    static constexpr int copyCommand = 3;
    static constexpr int pasteCommand = 4;
    void runCommand(int command);

private:
    static bool before(const Position& a, const Position& b);
    int lineLength(int line) const { return lines[static_cast<std::size_t>(line)].text.length(); }
    int textLength() const;
    void clampCaret();
    void bringCaretIntoView();
    void refitColumns();
    // Shift extends from the anchor, else the selection ends.
    void afterMove(bool shift, const Position& from);
    // After a move to another line: the column as near as that line allows, then afterMove.
    void finishLineMove(bool shift, const Position& from);
    void spanSelection();
    bool deleteSelection();
    // An editing key on a disabled area does nothing, and on a selection only deletes it: false then.
    bool startsEdit();
    tyxString selectedText() const;
    void copySelection();
    void paste();
    void insertText(const tyxString& text);
    void selectAll();
    void stopTimers();
    bool placeCaretAt(int x, int y);

    std::vector<Line> lines;
    int maxLength = -1;
    tyxTimer leftTimer;
    tyxTimer rightTimer;
    tyxTimer upTimer;
    tyxTimer downTimer;
    int selecting = 0;
    int firstVisibleLine = 0;
    int lastVisibleLine = -1;
    int caretLine = 0;
    int visibleLineCount = 1;
    int firstVisibleColumn = 0;
    int caretColumn = 0;
    int visibleColumnCount = 1;
    int characterWidth = 8;
    Position selectionAnchor;
    Position selectionStart;
    Position selectionEnd;
    tyxRect textRect;
    LifetimeFlag lifetime;
};
