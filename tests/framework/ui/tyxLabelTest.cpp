/*
 * Paints labels onto an off-screen surface and judges them by the pixels left there: the fill, the
 * frame, the underline and how far the text reaches. The colour given to inkColumns is the
 * background, so the columns it returns are those of the first and last other pixel. Paints in a
 * test share one surface, which is why the loops wipe it first. The last test goes through the
 * context menu instead, with the user's choice queued beforehand, and looks at the clipboard.
 */
#include "ControlsFixture.h"

#include "framework/core/tyxTextUtils.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"

#include <memory>

namespace {

class Label : public ControlsFixture {
protected:
    tyxLabel label;
};

TEST_F(Label, InATablePanelTakesThePanelColoursRightAligned)
{
    tyxTablePanel panel;
    panel.setBackground(tyxColor(200, 220, 240));
    panel.setForeground(tyxColor(150, 0, 0));
    label.setParent(&panel);
    label.setLocation(0, 0);
    label.setSize(200, 24);
    label.setText(u"Customer Name:");
    label.paint(&drawable, label.getBounds());

    EXPECT_EQ(at(1, 1), (native::Color{200, 220, 240}));
    EXPECT_GT(count(native::Color{150, 0, 0}, 0, 0, 200, 24), 10); // the panel's foreground
    // Column 199 is the last of the 200, so right-aligned text with a blank after it ends near 199
    // less the blank's width. The 4 pixels of slack allow for the space a glyph leaves at its
    // side.
    const int blank = drawable.getTextWidth(u" ");
    const auto [first, last] = inkColumns(native::Color{200, 220, 240}, 0, 24);
    ASSERT_GE(first, 0);
    EXPECT_GT(first, 60);             // right-aligned
    EXPECT_LE(last, 199 - blank);     // one trailing blank
    EXPECT_GE(last, 199 - blank - 4);
    EXPECT_EQ(count(native::Color{128, 128, 128}, 0, 0, 200, 24), 0); // no frame
}

TEST_F(Label, KeepsItsOwnForegroundAndTheStandardFillElsewhere)
{
    // A parent of another kind, with a background the label must not pick up.
    RecordingComponent other(u"tyxCardPanel");
    other.setBackground(tyxColor(10, 200, 10));
    label.setParent(&other);
    label.setSize(200, 24);
    label.setForeground(tyxColor(0, 0, 160));
    label.setText(u"Total");
    label.paint(&drawable, label.getBounds());
    EXPECT_EQ(at(1, 1), (native::Color{246, 246, 246})); // not the parent's background
    EXPECT_GT(count(native::Color{0, 0, 160}, 0, 0, 200, 24), 0);
}

TEST_F(Label, BorderAndUnderline)
{
    const native::Color frame{128, 128, 128};
    const native::Color black{0, 0, 0};
    struct Case {
        const char* name;
        int alignment;
        bool border;
        bool underline;
        bool expectFrame;
        bool expectUnderline;
    };
    const std::vector<Case> cases = {
        {"left with border: frame and a leading blank", 0, true, false, true, false},
        {"right with border", 2, true, false, true, false},
        {"underline only", 0, false, true, false, true},
        {"both: only the frame", 0, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
        tyxLabel boxed;
        boxed.setSize(200, 24);
        boxed.setInheritBackground(0);
        boxed.setAlignment(c.alignment);
        boxed.showBorder(c.border);
        boxed.setUnderline(c.underline);
        boxed.setText(u"Notes");
        boxed.paint(&drawable, boxed.getBounds());
        EXPECT_EQ(at(0, 0) == frame && at(199, 23) == frame, c.expectFrame);
        // The lower bound of the area is exclusive, so this is row 22 alone, where more than 150
        // black pixels out of 200 mean a line and not letters.
        EXPECT_EQ(count(black, 0, 22, 200, 23) > 150, c.expectUnderline);
    }
}

TEST_F(Label, ABorderPutsABlankBeforeALeftAlignedText)
{
    std::vector<int> firstInk;
    for (int border : {0, 1}) {
        screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
        tyxLabel boxed;
        boxed.setSize(200, 24);
        boxed.setInheritBackground(0);
        boxed.setAlignment(0);
        boxed.showBorder(border);
        boxed.setText(u"Notes");
        boxed.paint(&drawable, boxed.getBounds());
        // Painted over so that the frame isn't taken for the first ink; the row range from 2 to 21
        // leaves out its top and bottom edges.
        screen.fillRect(native::Rect{0, 0, 1, 24}, native::Color{246, 246, 246}); // the frame's column
        firstInk.push_back(inkColumns(native::Color{246, 246, 246}, 2, 21).first);
    }
    // firstInk[0] comes from the label without a border, firstInk[1] from the one with it.
    EXPECT_NEAR(firstInk[1] - firstInk[0], drawable.getTextWidth(u" "), 1);
}

TEST_F(Label, ShowsItsTextUntranslated)
{
    openLanguageDatabase();
    // Much longer than the original, so a translated label would end well past the width of
    // "Total".
    setTranslation(u"Total", u"Suma total de la venta");
    label.setText(u"Total");
    EXPECT_EQ(label.getText().toUtf8(), "Total");
    label.setSize(300, 24);
    label.setAlignment(0);
    label.paint(&drawable, label.getBounds());
    const int ink = inkColumns(native::Color{246, 246, 246}, 0, 24).second;
    EXPECT_LT(ink, drawable.getTextWidth(u"Total") + 4);
}

TEST_F(Label, CopyPutsTheCaptionOnTheClipboard)
{
    auto frame = std::make_unique<tyxFrame>();
    label.setParent(frame->getContentPanel());
    setClipboardText(u"before");

    label.setText(u"");
    // Queued before the click, because the menu is modal and takes its answer within
    // rightMousePressed.
    native::pushModalAnswer({tyxLabel::copyCommand, {}});
    MouseEvent event;
    label.rightMousePressed(event);
    tyxString clipboard;
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "before"); // an empty caption leaves it alone

    label.setText(u"Invoice 1024");
    native::pushModalAnswer({0, {}}); // dismissed
    label.rightMousePressed(event);
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "before");

    native::pushModalAnswer({tyxLabel::copyCommand, {}});
    label.rightMousePressed(event);
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "Invoice 1024");
}

} // namespace
