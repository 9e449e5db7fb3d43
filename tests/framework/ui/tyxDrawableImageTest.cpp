/*
 * Draws picture files into the fixture's surface and checks the pixels that result, the rectangle
 * reported as placed and the return value, 1 when something was drawn and 0 when not. Two tests
 * cover placement and files that cannot be decoded. The other two cover pictures kept between
 * paints, so in them the order of painting, rewriting the file and calling recheck is what is
 * being tested.
 */
#include "DrawingFixture.h"

#include "framework/platform/Image.h"

#include <chrono>
#include <fstream>
#include <vector>

class tyxDrawableImageTest : public DrawingFixture {
protected:
    // A picture file of one colour.
    tyxString makePicture(const std::string& name, int width, int height, native::Color color)
    {
        native::Surface picture;
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this method
        // returns a string. A second call with the same name replaces the file, which the
        // changed-file test relies on.
        EXPECT_TRUE(picture.create(width, height));
        picture.fillRect(native::Rect{0, 0, width, height}, color);
        std::string path = (folder / name).string();
        EXPECT_TRUE(picture.writePng(path));
        return utf8ToWide(path);
    }
};

TEST_F(tyxDrawableImageTest, PicturesArePlacedByFitAndAlignment)
{
    const tyxString square = makePicture("square.png", 16, 16, rgb(255, 0, 0));
    const tyxString wide = makePicture("wide.png", 64, 32, rgb(255, 0, 0));
    struct Case {
        const char* name;
        // A reference, so a row has to name a string that outlives the table, as the two locals
        // above do; a temporary would be gone by the time the loop reads it.
        const tyxString& file;
        tyxRect rect;
        int fit, alignment;
        native::Rect covered;
    };
    // Centring and scaling work in the box less one pixel each way: 16 by 16 in a 40 by 30 box
    // starts at (39 - 16) / 2 = 11 and (29 - 16) / 2 = 6. Right alignment uses the full width, 40
    // - 16 = 24. With fit 1, 64 by 32 in a 121 by 31 box is limited by the height to 60 by 30 and
    // starts at (120 - 60) / 2 = 30. Fit 0 shrinks but does not enlarge.
    const std::vector<Case> cases = {
        {"centred", square, tyxRect(0, 0, 40, 30), 0, 4, {11, 6, 27, 22}},
        {"right", square, tyxRect(0, 0, 40, 30), 0, 2, {24, 6, 40, 22}},
        {"left", square, tyxRect(0, 0, 40, 30), 0, 0, {0, 6, 16, 22}},
        {"moved with its box", square, tyxRect(100, 50, 40, 30), 0, 4, {111, 56, 127, 72}},
        {"shrunk to a smaller box", wide, tyxRect(10, 10, 21, 11), 0, 4, {10, 10, 30, 20}},
        {"scaled into a square", wide, tyxRect(0, 0, 33, 33), 1, 4, {0, 8, 32, 24}},
        {"scaled into a wide box, proportions kept", wide, tyxRect(0, 0, 121, 31), 1, 4, {30, 0, 90, 30}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        clear(rgb(255, 255, 255));
        tyxRect placed;
        EXPECT_EQ(drawable.drawImage(test.file, test.rect, test.fit, placed, test.alignment), 1);
        EXPECT_EQ(boundsOf(rgb(255, 0, 0)), test.covered);
        EXPECT_EQ((native::Rect{placed.x, placed.y, placed.x + placed.width, placed.y + placed.height}),
                  test.covered);
    }
}

TEST_F(tyxDrawableImageTest, AFileThatDoesNotDecodeDrawsNothing)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before drawing reads it.
    std::ofstream((folder / "damaged.gif").string()) << "GIF89a, and then nothing";
    for (const std::string& name : {std::string("missing.gif"), std::string("damaged.gif")}) {
        SCOPED_TRACE(name);
        // Starts unlike the box, so the checks below prove that a failed draw still writes it,
        // with the whole box as the result.
        tyxRect placed(1, 1, 1, 1);
        const tyxRect rect(5, 6, 30, 20);
        EXPECT_EQ(drawable.drawImage(utf8ToWide((folder / name).string()), rect, 1, placed, 4), 0);
        EXPECT_EQ(placed.x, 5);
        EXPECT_EQ(placed.y, 6);
        EXPECT_EQ(placed.width, 30);
        EXPECT_EQ(placed.height, 20);
        EXPECT_EQ(inkBounds(), native::Rect{});
    }
}

// Pictures are kept decoded between paints without a look at the disk each time; once the
// file is due a look (a screen given it, the program's own replacement, or the recheck time
// passed) the next paint shows what a fresh read shows.
TEST_F(tyxDrawableImageTest, AChangedFileShowsAtTheNextPaintOnceRechecked)
{
    const tyxString file = makePicture("picture.png", 16, 16, rgb(255, 0, 0));
    tyxRect placed;
    drawable.drawImage(file, tyxRect(0, 0, 40, 40), 0, placed, 4);
    EXPECT_EQ(at(20, 20), rgb(255, 0, 0));

    makePicture("picture.png", 16, 16, rgb(0, 0, 255));
    std::filesystem::path path = folder / "picture.png";
    // Both writes can fall within one tick of the file system's clock, and the two pictures have
    // the same dimensions. Moving the time on by two seconds makes sure the timestamp differs.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
    drawable.drawImage(file, tyxRect(0, 0, 40, 40), 0, placed, 4);
    EXPECT_EQ(at(20, 20), rgb(255, 0, 0)) << "kept until it is due a look";
    native::Image::recheck(path.string());
    drawable.drawImage(file, tyxRect(0, 0, 40, 40), 0, placed, 4);
    EXPECT_EQ(at(20, 20), rgb(0, 0, 255));
}

// A scaled picture is drawn from a copy kept per size: each size, a file changed on disk
// and a picture moved elsewhere at a size already kept must show exactly what scaling the
// file as read now shows.
TEST_F(tyxDrawableImageTest, AScaledPictureMatchesAFreshScaleOfTheFileAsItIsNow)
{
    const std::filesystem::path path = folder / "stripes.png";
    auto writeStripes = [&](native::Color first, native::Color second) {
        native::Surface picture;
        ASSERT_TRUE(picture.create(64, 32));
        // Stripes of three pixels do not line up with the scaled columns, so a copy made for
        // another size would show. The last stripe starts at 63 and reaches past the right edge at
        // 64.
        for (int x = 0; x < 64; x += 3)
            picture.fillRect(native::Rect{x, 0, x + 3, 32}, (x / 3) % 2 == 0 ? first : second);
        ASSERT_TRUE(picture.writePng(path.string()));
    };
    writeStripes(rgb(255, 0, 0), rgb(0, 0, 255));
    struct Case {
        const char* name;
        tyxRect rect;
        bool rewrite;
    };
    // The rows build on each other and must stay in this order: the third and fourth meet a size
    // already drawn, and the last meets the second size again after the rewrite one row earlier,
    // where a copy of the old stripes would be wrong.
    const Case cases[] = {
        {"first size", tyxRect(0, 0, 33, 33), false},
        {"a second size", tyxRect(0, 0, 121, 31), false},
        {"the first size again", tyxRect(0, 0, 33, 33), false},
        {"the same size elsewhere", tyxRect(150, 100, 33, 33), false},
        {"the file changed", tyxRect(0, 0, 33, 33), true},
        {"the changed file at the second size", tyxRect(0, 0, 121, 31), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rewrite) {
            writeStripes(rgb(0, 160, 0), rgb(250, 250, 0));
            std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
            native::Image::recheck(path.string());
        }
        clear(rgb(255, 255, 255));
        tyxRect placed;
        ASSERT_EQ(drawable.drawImage(utf8ToWide(path.string()), c.rect, 1, placed, 4), 1);
        // At its natural width the picture would not be scaled and the comparison would prove
        // nothing; the boxes here give widths of 32 and 60.
        ASSERT_NE(placed.width, 64);

        native::Surface expected;
        ASSERT_TRUE(expected.create(surfaceWidth, surfaceHeight));
        expected.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, rgb(255, 255, 255));
        const std::shared_ptr<const native::Image> fresh = native::Image::load(path.string());
        ASSERT_NE(fresh, nullptr);
        // Uses the position the drawable reported, so this compares pixels and leaves placement to
        // the first test. The whole surface is compared, so ink outside the picture counts as a
        // difference too.
        expected.drawImage(*fresh, native::Rect{placed.x, placed.y, placed.x + placed.width, placed.y + placed.height});
        int differing = 0;
        for (int y = 0; y < surfaceHeight; ++y)
            for (int x = 0; x < surfaceWidth; ++x)
                differing += at(x, y) == expected.pixel(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
}
