// The text field's key handling: any run of key presses, typed characters, clipboard
// texts and paints on a headless field, with or without a maximum length, keeps the text
// well-formed UTF-16 and within the maximum, and the caret and selection within the text.
#include "FuzzInput.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/Clipboard.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/platform/VirtualKey.h"
#include "framework/platform/Window.h"
#include "framework/ui/WindowProcedure.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"

#include <memory>

namespace {

// The drawing surface lives for the run; frame and field are made afresh for every
// input, so an input replays alone as it ran.
struct Canvas {
    native::Surface surface;
    tyxGraphics drawable;
};

Canvas& canvas()
{
    static Canvas* made = [] {
        FUZZ_CHECK(native::initialize(native::BackendKind::headless));
        native::setUnexpectedBoxHandler([](const std::string& text) {
            std::fprintf(stderr, "unexpected box: %s\n", text.c_str());
            std::abort();
        });
        auto* c = new Canvas;
        FUZZ_CHECK(c->surface.create(200, 60));
        c->drawable.getNativeGraphic()->attachDC(&c->surface);
        return c;
    }();
    return *made;
}

struct Screen {
    Screen()
    {
        frame = std::make_unique<tyxFrame>();
        native::setUserData(frame->getHandle(), static_cast<tyxWindow*>(frame.get()));
        field.setParent(frame->getContentPanel());
        frame->getContentPanel()->add(&field, 0, 0);
        field.setLocation(10, 10);
        field.setSize(120, 24);
    }
    ~Screen() { frame.reset(); } // the frame goes before the field it lists

    tyxTextField field;
    std::unique_ptr<tyxFrame> frame;
};

bool isWellFormed(const tyxString& text)
{
    const std::u16string_view t = text.view();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] >= 0xD800 && t[i] <= 0xDBFF) {
            if (i + 1 >= t.size() || t[i + 1] < 0xDC00 || t[i + 1] > 0xDFFF)
                return false;
            ++i;
        } else if (t[i] >= 0xDC00 && t[i] <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

// Cut to whole characters within the maximum: a text set in code may exceed it (setText
// does not apply it), a typed one may not.
tyxString textWithin(tyxString text, int maxLength)
{
    if (maxLength > 0 && text.length() > maxLength) {
        text = text.left(maxLength);
        const char16_t last = text.charAt(text.length() - 1);
        if (last >= 0xD800 && last <= 0xDBFF)
            text = text.left(text.length() - 1);
    }
    return text;
}

void send(Screen& s, native::Message message)
{
    message.window = s.frame->getHandle();
    windowProcedure(message);
}

void press(Screen& s, int virtualKey, bool shift, bool ctrl)
{
    native::Message message;
    message.code = native::MessageCode::keyDown;
    message.keyCode = virtualKey;
    message.shiftDown = shift;
    message.ctrlDown = ctrl;
    send(s, message);
}

void typed(Screen& s, int code, bool ctrl)
{
    native::Message message;
    message.code = native::MessageCode::character;
    message.keyCode = code;
    message.ctrlDown = ctrl;
    send(s, message);
}

void checkField(const tyxTextField& field, int maxLength)
{
    const tyxString text = field.getText();
    FUZZ_CHECK(isWellFormed(text));
    if (maxLength > 0)
        FUZZ_CHECK(text.length() <= maxLength);
    FUZZ_CHECK(field.getCaretPosition() >= 0 && field.getCaretPosition() <= text.length());
    // The selection bounds only count while a selection is shown.
    if (field.isSelecting()) {
        FUZZ_CHECK(field.getSelectionStart() >= 0 && field.getSelectionStart() <= field.getSelectionEnd());
        FUZZ_CHECK(field.getSelectionEnd() <= text.length());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Canvas& paper = canvas();
    Screen s;
    FuzzInput input(data, size);
    const int maxLength = input.number(0, 24) - 1; // -1 and 0: no maximum
    s.field.setMaxLength(maxLength);
    s.field.setText(textWithin(input.text(), maxLength));
    theApplication().setFocusedComponentId(-1);
    s.frame->setFocusTo(&s.field);
    checkField(s.field, maxLength);

    const int keys[] = {native::vk::back, native::vk::deleteKey, native::vk::left, native::vk::right,
                        native::vk::home, native::vk::end, native::vk::insert, native::vk::returnKey,
                        native::vk::up, native::vk::down};
    while (!input.empty()) {
        const std::uint8_t what = input.byte();
        const bool shift = what & 0x40;
        const bool ctrl = what & 0x80;
        switch (what & 0x0F) {
        case 0:
        case 1:
        case 2: typed(s, input.byte(), false); break;
        case 3: typed(s, input.number(0, 0xFFFF), false); break;
        case 4: {
            // Ctrl+A, C, V, X and Z arrive as their control characters.
            const int controls[] = {1, 3, 22, 24, 26};
            typed(s, controls[input.byte() % 5], true);
            break;
        }
        case 5: native::setClipboardText(std::string(input.run())); break;
        case 6: {
            tyxRect all(0, 0, s.field.getWidth(), s.field.getHeight());
            s.field.paint(&paper.drawable, all);
            break;
        }
        case 7: s.field.setText(textWithin(input.text(), maxLength)); break;
        default: press(s, keys[input.byte() % 10], shift, ctrl); break;
        }
        checkField(s.field, maxLength);
    }
    return 0;
}
