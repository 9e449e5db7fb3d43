/*
 * Pins down what callers may rely on in PasswordHash: a salted text of fixed length that verifies
 * for the exact password and for nothing else. The tests hash a password, alter either the typed
 * or the stored side, and expect verify to refuse.
 */
#include "framework/core/PasswordHash.h"

#include <gtest/gtest.h>

TEST(PasswordHashTest, StoredFormFitsThePasswordColumnAndIsSaltedPerHash)
{
    const tyxString first = PasswordHash::hash(u"s3cret!");
    const tyxString second = PasswordHash::hash(u"s3cret!");
    ASSERT_EQ(first.length(), PasswordHash::storedLength);
    EXPECT_LE(first.length(), 40);
    EXPECT_TRUE(PasswordHash::isHash(first));
    EXPECT_NE(first, second) << "each hash takes a fresh salt";
    EXPECT_EQ(first.indexOf(u"s3cret", 0, 0), -1);
    EXPECT_TRUE(PasswordHash::verify(u"s3cret!", first));
    EXPECT_TRUE(PasswordHash::verify(u"s3cret!", second));
}

TEST(PasswordHashTest, VerifyIsExact)
{
    const tyxString stored = PasswordHash::hash(u"Käse Brot");
    struct Case {
        const char16_t* typed;
        bool accepted;
    };
    const Case cases[] = {
        {u"Käse Brot", true},  {u"käse brot", false}, {u"KÄSE BROT", false}, {u"Käse Brot ", false},
        {u" Käse Brot", false}, {u"Käse", false},     {u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.typed).toUtf8());
        EXPECT_EQ(PasswordHash::verify(c.typed, stored), c.accepted);
    }
}

TEST(PasswordHashTest, ForeignOrDamagedStoredTextsNeverVerify)
{
    const tyxString good = PasswordHash::hash(u"pw");
    tyxString flipped = good;
    // Picks whichever of two letters is not there already, so the copy always differs from the
    // good text.
    flipped.setCharAt(30, flipped.charAt(30) == u'A' ? u'B' : u'A');
    tyxString otherTag = good;
    otherTag.setCharAt(0, u'Q');
    // Cutting at 36 only does damage while storedLength is above 36; a shorter stored form would
    // come through whole and verify.
    const tyxString cases[] = {tyxString(), tyxString(u"pw"), good.left(36), good + u"A", flipped, otherTag,
                               // a field-cipher text of the old form is not a hash
                               tyxString(u"q1z4Jc2nqGm1hXb0b3n6Lw==")};
    for (const tyxString& stored : cases) {
        SCOPED_TRACE(stored.toUtf8());
        EXPECT_FALSE(PasswordHash::verify(u"pw", stored));
    }
    // Shows that the refusals above come from the damage and not from a hash that never worked.
    EXPECT_TRUE(PasswordHash::verify(u"pw", good));
}

TEST(PasswordHashTest, EmptyPasswordHasNoStoredForm)
{
    EXPECT_TRUE(PasswordHash::hash(u"").isEmpty());
    EXPECT_FALSE(PasswordHash::verify(u"", u""));
}
