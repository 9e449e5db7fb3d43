/*
 * Checks how pictures are read from disk, both directly through Image::load and through the cache
 * behind Image::loadCached. Each test picture is painted on a Surface, written as a PNG and then
 * copied or converted to the wanted name, so the expected pixels are known. The cache tests
 * rewrite that file and set its modification time by hand, then tell from pointer equality or
 * pixel colour whether the old picture or a new one came back.
 */
#include "HeadlessFixture.h"

#include "framework/platform/Image.h"
#include "framework/platform/Surface.h"

#include <chrono>
#include <fstream>
#include <thread>

using namespace native;

class ImageTest : public HeadlessFixture {
protected:
    // A 20 by 10 picture: red left half, blue right half, written as PNG and converted.
    std::string makePicture(const std::string& name, Color left = {255, 0, 0})
    {
        Surface picture;
        picture.create(20, 10);
        picture.fillRect({0, 0, 10, 10}, left);
        picture.fillRect({10, 0, 20, 10}, Color{0, 0, 255});
        // Calls share this one source.png as an intermediate; the picture a test goes on to use is
        // the copy under the given name.
        std::string png = (folder / "source.png").string();
        EXPECT_TRUE(picture.writePng(png));
        std::string path = (folder / name).string();
        // A PNG is copied over any earlier picture of that name, which the cache tests rely on.
        // Other endings go through the external convert command, which takes the format from the
        // ending and must be installed.
        if (name.ends_with(".png"))
            std::filesystem::copy_file(png, path, std::filesystem::copy_options::overwrite_existing);
        else
            EXPECT_EQ(std::system(("convert '" + png + "' '" + path + "'").c_str()), 0);
        return path;
    }
};

TEST_F(ImageTest, LoadsEachKindTheProgramShips)
{
    for (const char* name : {"picture.png", "picture.gif", "picture.ico"}) {
        SCOPED_TRACE(name);
        std::string error;
        std::shared_ptr<const Image> image = Image::load(makePicture(name), &error);
        ASSERT_NE(image, nullptr) << error;
        EXPECT_EQ(image->width(), 20);
        EXPECT_EQ(image->height(), 10);
        // Column 2 lies in the red half (0 to 9) and column 17 in the blue half (10 to 19), both
        // clear of the seam.
        EXPECT_EQ(image->pixel(2, 5), (Color{255, 0, 0}));
        EXPECT_EQ(image->pixel(17, 5), (Color{0, 0, 255}));
        EXPECT_EQ(image->alpha(2, 5), 255);

        Surface target;
        // Twice the picture's size, so drawing has to scale: target column 5 falls on source
        // column 2, and 35 on 17.
        target.create(40, 20);
        ASSERT_TRUE(target.drawImage(*image, {0, 0, 40, 20}));
        EXPECT_EQ(target.pixel(5, 10), (Color{255, 0, 0}));
        EXPECT_EQ(target.pixel(35, 10), (Color{0, 0, 255}));
    }
}

TEST_F(ImageTest, MissingOrDamagedFilesGiveNoPicture)
{
    std::string error;
    EXPECT_EQ(Image::load((folder / "missing.gif").string(), &error), nullptr);
    EXPECT_FALSE(error.empty());
    // The GIF signature is right but no picture follows, so looking at the first bytes alone would
    // not be enough to refuse the file.
    std::ofstream((folder / "damaged.gif").string()) << "GIF89a but not really";
    EXPECT_EQ(Image::load((folder / "damaged.gif").string()), nullptr);
    EXPECT_EQ(Image::loadCached((folder / "missing.gif").string()), nullptr);
}

// Paints ask for their pictures every time: the file is looked at again once the recheck
// time has passed, or at once after recheck (a screen given the picture, the program's own
// replacement of it); a file that appears or goes is noticed the same way.
TEST_F(ImageTest, CacheKeepsThePictureUntilItIsRecheckedAndTheFileChanged)
{
    std::string path = makePicture("cached.png");
    std::shared_ptr<const Image> first = Image::loadCached(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Image::loadCached(path), first);
    auto stamp = std::filesystem::last_write_time(path);
    makePicture("cached.png", Color{0, 255, 0}); // same size, so only the time tells
    // Set explicitly, because two writes in quick succession could end up with the same time
    // stamp.
    std::filesystem::last_write_time(path, stamp + std::chrono::seconds(1));
    EXPECT_EQ(Image::loadCached(path), first) << "kept until rechecked";
    Image::recheck(path);
    std::shared_ptr<const Image> second = Image::loadCached(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pixel(2, 5), (Color{0, 255, 0}));
    Image::recheck(path);
    EXPECT_EQ(Image::loadCached(path), second) << "an unchanged file is not read again";

    std::filesystem::remove(path);
    Image::recheck(path);
    EXPECT_EQ(Image::loadCached(path), nullptr);
    makePicture("cached.png", Color{0, 0, 0});
    EXPECT_EQ(Image::loadCached(path), nullptr) << "a missing file is kept missing until rechecked";
    Image::recheck(path);
    ASSERT_NE(Image::loadCached(path), nullptr);
    EXPECT_EQ(Image::loadCached(path)->pixel(2, 5), (Color{0, 0, 0}));
}

TEST_F(ImageTest, AFileChangedFromOutsideShowsOnceTheRecheckTimeHasPassed)
{
    std::string path = makePicture("outside.png");
    ASSERT_NE(Image::loadCached(path), nullptr);
    auto stamp = std::filesystem::last_write_time(path);
    makePicture("outside.png", Color{0, 255, 0});
    std::filesystem::last_write_time(path, stamp + std::chrono::seconds(1));
    // Waits 100 ms beyond the recheck time, so the next load looks at the file without any call to
    // recheck.
    std::this_thread::sleep_for(std::chrono::milliseconds(Image::recheckAfterMilliseconds + 100));
    std::shared_ptr<const Image> changed = Image::loadCached(path);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->pixel(2, 5), (Color{0, 255, 0}));
}
