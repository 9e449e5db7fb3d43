/*
 * Checks that text put on the headless clipboard comes back unchanged, and that an empty string
 * makes it report no text, as at the start.
 */
#include "HeadlessFixture.h"

#include "framework/platform/Clipboard.h"

using ClipboardTest = HeadlessFixture;

TEST_F(ClipboardTest, RoundTripKeepsNonAsciiTextAndEmptyMeansNone)
{
    std::string text;
    EXPECT_FALSE(native::getClipboardText(text));
    const std::string samples[] = {"plain", "Crème brûlée – 5 €", "Ελληνικά / 日本語 / 😀", "two\nlines"};
    for (const std::string& sample : samples) {
        SCOPED_TRACE(sample);
        ASSERT_TRUE(native::setClipboardText(sample));
        ASSERT_TRUE(native::getClipboardText(text));
        EXPECT_EQ(text, sample);
    }
    // The last sample is still held here, so this shows that an empty string clears it.
    ASSERT_TRUE(native::setClipboardText(""));
    EXPECT_FALSE(native::getClipboardText(text));
}
