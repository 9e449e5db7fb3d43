#pragma once
#include "framework/ui/tyxWindow.h"

#include <memory>

class Win32Dialog;

// The modal dialog base: every screen but the frame's cards. It lives on the opener's
// stack: constructed, configured, shown with showModal (which returns when it closes),
// read through its getters, destroyed. Subclasses build their controls in windowOpened,
// may refuse to close in mayClose, and dispatch commands in actionPerformed.
//
// The order a dialog sees: windowOpened, windowActivated, input, mayClose on each close
// attempt (the close box counts as Cancel), windowClosed once when it closes.
class tyxDialog : public tyxWindow {
public:
    tyxDialog();
    ~tyxDialog() override;

    // 1 when shown and then closed; 0 without a parent or owner window, when the window
    // cannot be made, when it closed itself in windowOpened, or when it is open already.
    int showModal(tyxComponent* opener);
    // Closes without setting anything: the body of Close and Cancel commands.
    void dismiss();

    tyxDrawable* getDrawable(tyxComponent* requester) override;
    int close() override;
    tyxWindow* getWindow() override;
    tyxWindow* getTopLevelWindow() override;
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    // Without a window manager nobody shows the title: the dialog draws it in a strip in
    // the content's top margin (when that is at least minCaptionHeight high and holds no
    // panel title). The strip of the last paint; empty when none is drawn.
    void paintDecorations(tyxDrawable* buffer) override;
    const tyxRect& getCaptionStrip() const { return captionStrip; }
    // Before the first layout, where no window manager shows the title: a margin too low for
    // the strip grows to captionHeight. Returns the pixels added, which the window adds to
    // its height so the content keeps its room.
    int makeCaptionRoom();
    static constexpr int minCaptionHeight = 16;
    static constexpr int captionHeight = 20;
    static constexpr int maxCaptionHeight = 24;
    void destroyed() override;
    void closeRequested() override;
    int flush(int x, int y, int width, int height) override;
    void actionPerformed(ActionEvent& event) override;
    // Escape: closes, through mayClose (so a dialog's own "save changes?" question asks).
    void onCancel() override;

    Win32Dialog* getNativeDialog() const { return nativeDialog.get(); }

protected:
    // For boxes whose caption is shown as given: no translation, and a null parent
    // makes a window that belongs to nobody.
    int showModalUntranslated(tyxComponent* opener);

private:
    bool showsOwnCaption();

    std::unique_ptr<Win32Dialog> nativeDialog;
    tyxRect captionStrip;
};
