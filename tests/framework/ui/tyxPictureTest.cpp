/*
 * Tests two fields that open a dialog on a click: a picture box whose file is replaced by a chosen
 * one, and a colour field. The picture tests queue the file dialog's answer, double-click, and
 * then look at the file's bytes, the action raised or the pixels painted. The colour dialog is a
 * window of the framework itself, so a script clicks in it while it is open. A replaced picture
 * raises an action; a refused choice or a failed copy raises none.
 */
#include "DialogScript.h"
#include "InputFieldFixture.h"

#include "framework/ui/tyxColorChooserField.h"
#include "framework/ui/tyxGetColorDialog.h"
#include "framework/ui/tyxPicture.h"

#include <fstream>
#include <sstream>

namespace {

// The copy step fails as a full disk would, after the real copy's checks.
class FailingPicture : public tyxPicture {
protected:
    // Returns false without touching either file, so the caller has to report the reason and leave
    // the old picture in place.
    bool replacePicture(const tyxString&, const tyxString&, tyxString& reason) override
    {
        reason = u"No space left on device";
        return false;
    }
};

// Reads in binary so that the bytes compare exactly. A file that can't be opened gives an empty
// string.
std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PictureFields : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        // The bytes begin with the PNG signature. The length is explicit and, at 14, takes in the
        // literal's closing null.
        std::ofstream(folder / "new.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n-new-", 14);
        source = folder / "new.png";
    }
    void put(tyxComponent& field)
    {
        // The field covers x from 10 to 130 and y from 10 to 90, the area in which the tests count
        // pixels.
        place(field, 10, 10, 120, 80);
        field.setActionHandler(&actions);
    }
    static MouseEvent doubleClick()
    {
        MouseEvent event;
        event.x = 50;
        event.y = 50;
        event.clickCount = 2;
        return event;
    }

    std::filesystem::path source;
    ActionRecorder actions;
};

} // namespace

TEST_F(PictureFields, EmptyPathShowsPictureAndTakesNoChoice)
{
    tyxPicture picture;
    put(picture);
    picture.paint(&drawable, picture.getBounds());
    // Dark ink of the word in the middle of the field.
    EXPECT_GT(count(native::Color{0, 0, 0}, 10, 10, 130, 90), 0);

    // A choice is waiting, so the empty path alone decides that nothing happens.
    native::pushModalAnswer({1, source.string()});
    MouseEvent event = doubleClick();
    picture.mouseDoubleClicked(event);
    EXPECT_EQ(actions.count, 0);
    EXPECT_TRUE(picture.getPath().isEmpty());
}

// A picture box whose file is missing (a new product's "product_1.gif") shows the
// no-picture mark, never the file's name.
TEST_F(PictureFields, AMissingPictureShowsTheNoPictureMarkNotItsName)
{
    tyxPicture picture;
    put(picture);
    picture.setImage(utf8ToWide((folder / "product_1.gif").string()), 0);
    picture.paint(&drawable, picture.getBounds());
    // The area stays 2 pixels inside the field, so its border isn't counted.
    EXPECT_EQ(count(native::Color{0, 0, 0}, 12, 12, 128, 88), 0) << "no text";
    EXPECT_GT(count(native::Color{150, 150, 150}, 12, 12, 128, 88), 100);
}

TEST_F(PictureFields, ChosenFileReplacesThePictureWhole)
{
    struct Case {
        const char* name;
        const char* file;
        bool accepted;
    };
    // The target's extension decides, whatever its case, and the bytes need not match it: PNG data
    // goes into item-3.gif, while scan.tif keeps its old content.
    for (const Case& c : {Case{"upper-case GIF", "CUST-7.GIF", true}, Case{"PNG bytes under .gif", "item-3.gif", true},
                          Case{"a TIFF never", "scan.tif", false}}) {
        SCOPED_TRACE(c.name);
        actions.count = 0;
        const std::filesystem::path target = folder / c.file;
        std::ofstream(target, std::ios::binary) << "old picture";
        tyxPicture picture;
        put(picture);
        picture.setImage(utf8ToWide(target.string()), 0);
        // A single click does nothing, not even the dialog (no answer is queued for it).
        MouseEvent single = doubleClick();
        single.clickCount = 1;
        picture.mousePressed(single);
        native::pushModalAnswer({1, source.string()});
        MouseEvent event = doubleClick();
        picture.mouseDoubleClicked(event);
        EXPECT_EQ(bytesOf(target), c.accepted ? bytesOf(source) : "old picture");
        ASSERT_EQ(actions.count, c.accepted ? 1 : 0);
        if (c.accepted) {
            EXPECT_EQ(actions.last.text, u"Picture Changed");
            EXPECT_EQ(actions.last.text2, utf8ToWide(target.string()));
            EXPECT_EQ(actions.last.sourceId, picture.getId());
        }
    }
}

// The picture the clerk chose is copied over the product's file and shown at the next
// paint, though the old one was decoded and kept a moment ago.
TEST_F(PictureFields, AReplacedPictureShowsAtTheNextPaint)
{
    // ASSERT needs a function that returns void, and a failure leaves just this lambda. The target
    // gets PNG data under a .gif name.
    const auto writePicture = [](const std::filesystem::path& path, native::Color color) {
        native::Surface picture;
        ASSERT_TRUE(picture.create(40, 30));
        picture.fillRect(native::Rect{0, 0, 40, 30}, color);
        ASSERT_TRUE(picture.writePng(path.string()));
    };
    const native::Color red{255, 0, 0}, green{0, 255, 0};
    const std::filesystem::path target = folder / "product_7.gif";
    writePicture(target, red);
    writePicture(source, green);
    tyxPicture picture;
    put(picture);
    picture.setImage(utf8ToWide(target.string()), 0);
    picture.paint(&drawable, picture.getBounds());
    // Proves the old picture was read and painted before the replacement; otherwise a field that
    // had kept nothing could pass. A picture of 40 x 30 has 1200 pixels, so over 1000 are expected
    // even unscaled.
    ASSERT_GT(count(red, 10, 10, 130, 90), 1000);
    native::pushModalAnswer({1, source.string()});
    MouseEvent event = doubleClick();
    picture.mouseDoubleClicked(event);
    ASSERT_EQ(actions.count, 1);
    picture.paint(&drawable, picture.getBounds());
    EXPECT_EQ(count(red, 10, 10, 130, 90), 0);
    EXPECT_GT(count(green, 10, 10, 130, 90), 1000);
}

TEST_F(PictureFields, FailedCopyKeepsTheOldFileAndRaisesNothing)
{
    const std::filesystem::path target = folder / "cust-9.gif";
    std::ofstream(target, std::ios::binary) << "old picture";
    FailingPicture picture;
    put(picture);
    picture.setImage(utf8ToWide(target.string()), 0);
    std::string shown;
    native::setUnexpectedBoxHandler([&](const std::string& text) { shown = text; });
    native::pushModalAnswer({1, source.string()});
    MouseEvent event = doubleClick();
    picture.mouseDoubleClicked(event);
    EXPECT_EQ(shown, "Error saving the selected picture: No space left on device");
    EXPECT_EQ(bytesOf(target), "old picture");
    EXPECT_EQ(actions.count, 0);
}

TEST_F(PictureFields, ColourFieldTakesOnlyAnAcceptedColour)
{
    tyxColorChooserField field;
    put(field);
    field.setColor(tyxColor(10, 20, 30));
    // The press that opens the dialog, handed to the script so that it can click inside while the
    // dialog is up.
    const auto pressField = [&] {
        MouseEvent event;
        event.x = 20;
        event.y = 20;
        event.clickCount = 1;
        field.mousePressed(event);
    };
    DialogScript::run(*frame,
                      {[](tyxWindow& w, native::WindowHandle h) {
                          // A cast to a reference throws std::bad_cast when another kind of window
                          // is open, so the wrong dialog can't go unnoticed.
                          auto& d = dynamic_cast<tyxGetColorDialog&>(w);
                          DialogScript::clickCentre(h, d.getChart().getSwatchRect(4));
                          DialogScript::clickCentre(h, d.getCancelButton().getBounds());
                      }},
                      pressField);
    EXPECT_EQ(field.getColor().red, 10);
    EXPECT_EQ(field.getColor().blue, 30);
    DialogScript::run(*frame,
                      {[](tyxWindow& w, native::WindowHandle h) {
                          auto& d = dynamic_cast<tyxGetColorDialog&>(w);
                          DialogScript::clickCentre(h, d.getChart().getSwatchRect(4));
                          DialogScript::clickCentre(h, d.getOkButton().getBounds());
                      }},
                      pressField);
    // The colour of swatch 4, taken this time because OK was clicked; the first run chose the same
    // swatch and cancelled.
    EXPECT_EQ(field.getColor().red, 228);
    EXPECT_EQ(field.getColor().green, 55);
    EXPECT_EQ(field.getColor().blue, 51);
    // Unlike the picture box, the field raises no action for its new colour.
    EXPECT_EQ(actions.count, 0);
    field.paint(&drawable, field.getBounds());
    EXPECT_EQ(at(60, 50), (native::Color{228, 55, 51}));
}
