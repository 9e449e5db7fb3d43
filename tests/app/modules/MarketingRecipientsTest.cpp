// Who a marketing send reaches: the one-address rule, the subject line and the forward read
// of the listed customers over a real shop database.
#include "ModulesFixture.h"

#include "app/modules/service/MarketingRecipients.h"

#include <string>
#include <vector>

namespace {

// An accepted text holds exactly one @ with something on both sides; "x@y" shows that the domain
// needs no dot. Nothing is trimmed or repaired first, so a leading blank or a trailing line feed
// is enough for a refusal. Separators, angle brackets, quotes, parentheses, backslashes and
// characters outside ASCII are refused too, which rules out lists, display names and extra header
// lines.
TEST(MarketingAddress, OnlyExactlyOneAddressPasses)
{
    // The texts are std::u16string because the last case carries a NUL inside: length 5 covers a,
    // @, b, NUL and c. A plain pointer would end at "a@b", which has the same shape as the
    // accepted "x@y", and the case would test nothing.
    const struct Case {
        std::u16string text;
        bool accepted;
    } cases[] = {
        {u"ann@example.test", true},
        {u"a.b+tag@mail.example.test", true},
        {u"x@y", true},
        {u"", false},
        {u"ann.example.test", false},
        {u"@example.test", false},
        {u"ann@", false},
        {u"ann@@example.test", false},
        {u"a@example.test, b@example.test", false},
        {u"a@example.test,b@example.test", false},
        {u"a@example.test;b@example.test", false},
        {u"a@example.test b", false},
        {u" a@example.test", false},
        {u"a@example.test\r\nBcc: b@example.test", false},
        {u"a@example.test\n", false},
        {u"a@example.test\tx", false},
        {u"Ann <a@example.test>", false},
        {u"<a@example.test>", false},
        {u"\"a\"@example.test", false},
        {u"a(b)@example.test", false},
        {u"a\\b@example.test", false},
        {u"ann@ex\u00e4mple.test", false},
        {u"ann@example.test\u2028", false},
        {std::u16string(u"a@b\0c", 5), false},
    };
    // The view passes the length along, so what follows an embedded NUL is handed over as well.
    for (const Case& c : cases)
        EXPECT_EQ(isSingleMailAddress(tyxString(std::u16string_view(c.text))), c.accepted)
            << tyxString(std::u16string_view(c.text)).toUtf8();
}

// A run of line breaks, tabs or U+2028 shrinks to one blank, and a run at the end disappears:
// "Corner\n\n\rShop\r\n" becomes "Corner Shop". The words after a break are kept, but on the same
// line, so "Bcc: ..." stays part of the subject and cannot start a header.
TEST(MarketingSubject, LosesItsLineBreaks)
{
    const struct Case {
        const char16_t* company;
        const char* subject;
    } cases[] = {
        {u"Corner Shop", "Corner Shop"},
        {u"Corner\r\nShop", "Corner Shop"},
        {u"Corner\n\n\rShop\r\n", "Corner Shop"},
        {u"Corner\r\nBcc: x@example.test", "Corner Bcc: x@example.test"},
        {u"Tab\tbed\u2028line", "Tab bed line"},
        {u"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marketingSubject(c.company).toUtf8(), c.subject);
}

class MarketingCustomers : public ModulesFixture {
protected:
    void customer(const std::string& key, const std::string& first, const std::string& last, const std::string& name,
                  const std::string& marketing, const std::string& stamp, const std::string& active = "Y")
    {
        // One affected row is expected. A failed ASSERT leaves just this helper, and the calling
        // test carries on with that customer missing.
        ASSERT_EQ(database->executeSql(u"INSERT INTO Customer (tyxuid, isactive, lastupdatedate, lastupdatetime, "
                                       u"FirstName, LastName, Name, Email, IncludeInMarketing) VALUES (?, ?, "
                                       u"'20260101', ?, ?, ?, ?, ?, ?)",
                                       {utf8ToWide(key), utf8ToWide(active), utf8ToWide(stamp), utf8ToWide(first),
                                        utf8ToWide(last), utf8ToWide(name), utf8ToWide(key + "@example.test"),
                                        utf8ToWide(marketing)}),
                  1);
    }
    // Returns the keys in the order they were visited. A wrong address is appended to its key, so
    // comparing the key lists checks the addresses as well.
    static std::vector<std::string> read(const std::vector<RecordsetFilter>& filters, int stopAfter = -1)
    {
        std::vector<std::string> keys;
        tyxString error;
        EXPECT_TRUE(forEachMarketingCustomer(
            filters,
            [&](const tyxString& key, const tyxString& email) {
                keys.push_back(key.toUtf8() + (email == key + u"@example.test" ? "" : " wrong address"));
                // Returning false ends the visit. The key has been stored by then, so stopAfter 2
                // yields two keys; the default -1 never equals a size and lets the visit run to
                // the end.
                return static_cast<int>(keys.size()) != stopAfter;
            },
            error))
            << error.toUtf8();
        return keys;
    }
};

TEST_F(MarketingCustomers, OptedInActiveRowsNewestFirstFilteredByNames)
{
    // The stamps rise from c1 to c7, so newest first means the reverse of this order. c3 has opted
    // out and c4 is inactive, and neither may turn up in an expected list.
    customer("c1", "Anna", "Brown", "Anna Brown", "Y", "100001");
    customer("c2", "Joanne", "Smith", "Joanne Smith", "", "100002");
    customer("c3", "Dean", "Branson", "Dean Branson", "N", "100003");
    customer("c4", "Hannah", "Lee", "Hannah Lee", "Y", "100004", "N");
    customer("c5", "Ian", "O'Brown", "Ian O'Brown", "Y", "100005");
    customer("c6", "Lu", "100%", "Lu 100%", "Y", "100006");
    customer("c7", "Ann", "Kim", "Ann Kim", "Y", "100007");
    // customer() binds text for every column, so a NULL has to be set afterwards. The statement
    // leaves the stamp alone, and c7 stays the newest.
    ASSERT_EQ(database->executeSql(u"UPDATE Customer SET IncludeInMarketing = NULL WHERE tyxuid = 'c7'"), 1);
    // Filters are trimmed and match anywhere in the name: "  aN " becomes "an" and is found in
    // Ann, Ian, Joanne and Anna. It is in Dean and Hannah as well, but c3 and c4 stay out whatever
    // the filter says. Filters given together must all match.
    const struct Case {
        const char* name;
        const char16_t* first;
        const char16_t* last;
        const char16_t* customerName;
        std::vector<std::string> keys;
    } cases[] = {
        {"no filter: not N, NULL and empty included, inactive left out", u"", u"", u"", {"c7", "c6", "c5", "c2", "c1"}},
        {"two letters, any case and position, trimmed", u"  aN ", u"", u"", {"c7", "c5", "c2", "c1"}},
        {"last name", u"", u"BROWN", u"", {"c5", "c1"}},
        {"customer name", u"", u"", u"o'b", {"c5"}},
        {"all three together", u"i", u"brown", u"Ian", {"c5"}},
        {"a percent sign matches itself", u"", u"0%", u"", {"c6"}},
        {"blanks only filter nothing", u"   ", u" ", u"", {"c7", "c6", "c5", "c2", "c1"}},
        {"no match", u"zz", u"", u"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(marketingFilters(c.first, c.last, c.customerName)), c.keys);
    }
    EXPECT_EQ(read(marketingFilters(u"", u"", u""), 2), (std::vector<std::string>{"c7", "c6"})) << "the visit stops it";
}

TEST_F(MarketingCustomers, AFilterTheTableCannotHoldIsRefused)
{
    tyxString error;
    // The refusal is a false return with the column named in the error text, so a caller can tell
    // it from a list without customers.
    EXPECT_FALSE(forEachMarketingCustomer({RecordsetFilter(u"NoSuchColumn", u"=", u"1")},
                                          [](const tyxString&, const tyxString&) { return true; }, error));
    EXPECT_EQ(error.toUtf8(), "The filter column NoSuchColumn is not a column of the table");
}

} // namespace
