/*
 * Checks the purchase order document from its HTML text through the file made for printing to the
 * message mailed to the supplier. expectedDocument() builds the page a second time from plain
 * strings, so the tests can compare it whole. The first fixture points the application at test
 * folders and stores company, supplier and order; the second adds an SMTP test server and the mail
 * account. A mail test has to call useAccount() before it can send, and uses addresses of its own
 * to find its messages in a spool shared between runs.
 */
#include "CatalogueFixture.h"

#include "app/catalogue/PurchaseOrderDocument.h"
#include "app/dashboards/EmailSettings.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/Base64.h"
#include "framework/core/DataFolders.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/Desktop.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "framework/widgets/ImageDataUri.h"
#include "tests/app/dashboards/TestEmailAccount.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The company block as the documents show it.
struct Company {
    // UTF-8 text. storeCompany() takes the raw values, while expectedDocument() pastes them in
    // unchanged, so a test with markup characters needs a second, escaped copy.
    std::string name, address1, address2, telephone;
};

struct Line {
    // Finished cell texts and not numbers: the test works out rounding and escaping itself.
    std::string supplierSku, name, quantity, price, total;
};

// The document as the fixed fragments make it, written out here piece by piece.
std::string expectedDocument(const Company& c, const std::string& logoTag, const std::string& date,
                             const std::string& number, const std::string& supplier, const std::vector<Line>& lines)
{
    // The comparison is exact to the byte, so spaces, quotes and the order of tags count. A change
    // to the document's fixed text has to be made here too.
    const std::string large = "<font family=\"verdana\" size=\"6\" color=\"#555555\"><b>";
    const std::string small = "<font family=\"verdana\" size=\"3\" color=\"#555555\"><b>";
    const std::string rule = "<tr><td colspan=\"100%\"><hr></td></tr>";
    std::string html = "<html><head><title></title></head><body><center><table style=\"width:90%;\">"
                       "<tr><td width=\"100%\"><table width=\"100%\">";
    html += "<tr><td align=\"left\">";
    // The logo stands in for the whole block of name, addresses and telephone. The tag is inserted
    // as given, and an empty one selects the text block.
    if (!logoTag.empty())
        html += logoTag;
    else
        html += "<p>" + large + c.name + "<b></font><br/>" + small + c.address1 + "<b></font><br/>" + small +
                c.address2 + "<b></font><br/>" + small + c.telephone + "<b></font></p>";
    html += "</td><td align=\"right\"><p>";
    html += "<font family=\"verdana\" size=\"6\" color=\"#555555\"><b>PURCHASE ORDER<b></font><br/>";
    html += small + "DATE:     " + date + "<b></font><br/>";
    html += small + "ORDER ID: " + number + "<b></font><br/>";
    html += small + "SUPPLIER: " + supplier + "<b></font>";
    html += "</p></td></tr>";
    html += "<tr><td align=\"left\" height=\"20px\"></td><td align=\"right\" height=\"20px\"></td></tr>";
    html += rule;
    html += "<tr>";
    // Both boxes show the same company, with or without a logo.
    for (const char* legend : {"BILL TO:", "SHIP TO:"})
        html += std::string("<td align=\"center\" style=\"width:50%;\"><fieldset><legend><b>") + legend +
                "</b></legend><b>" + c.name + "</b><br/>" + c.address1 + "<br/>" + c.address2 + "<br/>" + c.telephone +
                "</fieldset></td>";
    html += "</tr>";
    html += "</table></td></tr>" + rule;
    html += "<tr><td width=\"100%\"><table width=\"100%\" border=\"0\">"
            "<tr style=\"background-color:#555555;color:#FFFFFF;\">"
            "<td width=\"20%\" align=\"center\"><b>SUPPLIER SKU</b></td>"
            "<td width=\"35%\" align=\"center\"><b>DESCRIPTION</b></td>"
            "<td width=\"15%\" align=\"center\"><b>QTY</b></td>"
            "<td width=\"15%\" align=\"center\"><b>PRICE</b></td>"
            "<td width=\"15%\" align=\"center\"><b>TOTAL</b></td></tr>";
    for (const Line& l : lines)
        html += "<tr><td width=\"20%\" align=\"left\">" + l.supplierSku + "</td><td width=\"35%\" align=\"left\">" +
                l.name + "</td><td width=\"15%\" align=\"right\">" + l.quantity +
                "</td><td width=\"15%\" align=\"right\">" + l.price + "</td><td width=\"15%\" align=\"right\">" +
                l.total + "</td></tr>";
    html += "</table></td></tr>" + rule + "</table></center></body></html>";
    return html;
}

// Reads in binary so that the byte order mark and line ends arrive unchanged. A file that cannot
// be opened gives an empty string.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A local port nothing listens on.
int closedPort()
{
    // Binding to port 0 lets the system choose a free port, and getsockname() tells which one. The
    // socket never listens and is closed again, so a connection to that port is refused as long as
    // no other program takes it. The result is 0 if a call fails.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// The attachments of a spooled message: each one's headers and its decoded bytes.
struct Attachment {
    std::string headers, bytes;
};
std::vector<Attachment> attachmentsOf(const std::string& message)
{
    std::vector<Attachment> found;
    // Starts from the disposition header of each attachment and looks outwards for the edges of
    // its part.
    for (std::size_t at = message.find("Content-Disposition: attachment"); at != std::string::npos;
         at = message.find("Content-Disposition: attachment", at + 1)) {
        // Searches backwards to the boundary line, because the part's other headers may stand
        // before the disposition.
        const std::size_t partStart = message.rfind("\r\n--", at);
        const std::size_t bodyStart = message.find("\r\n\r\n", at);
        // The next boundary ends the body. Base64 has no hyphen, so "\r\n--" cannot occur inside
        // the encoded data.
        const std::size_t bodyEnd = message.find("\r\n--", bodyStart);
        // A part cut short ends the search; the attachments found before it are still returned.
        if (partStart == std::string::npos || bodyStart == std::string::npos || bodyEnd == std::string::npos)
            break;
        std::string encoded;
        // The 4 skips the blank line's "\r\n\r\n". The line breaks that fold the encoded text are
        // dropped before decoding.
        for (std::size_t i = bodyStart + 4; i < bodyEnd; ++i)
            if (message[i] != '\r' && message[i] != '\n')
                encoded += message[i];
        found.push_back({message.substr(partStart, bodyStart - partStart), base64ToBytes(encoded)});
    }
    return found;
}

class PurchaseOrderDocumentTest : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // An ASSERT that fails in the base SetUp() only returns from that function, so this one
        // has to stop by itself.
        if (HasFatalFailure())
            return;
        // No pictures unless a test puts the logo there.
        useImagesFolder(folder + "/no-pictures");
    }

    void useImagesFolder(const std::string& pictures)
    {
        // Existing folders are accepted, so a test can call this again to switch to other
        // pictures, as the logo test does.
        std::filesystem::create_directories(pictures);
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(pictures), utf8ToWide(folder + "/Vexa.ini"));
    }
    void storeCompany(const Company& c)
    {
        CompanyInformation company{};
        // Comes before the four fields are set, so that the defaults cannot overwrite them.
        DefaultCompanyInformation(&company);
        setCompanyField(company.companyName, 100, utf8ToWide(c.name));
        setCompanyField(company.address1, 100, utf8ToWide(c.address1));
        setCompanyField(company.address2, 100, utf8ToWide(c.address2));
        setCompanyField(company.telephone, 50, utf8ToWide(c.telephone));
        ASSERT_EQ(storeCompanyInformation(database.get(), &company), 1);
    }
    // Stores name and email as given, even when the email is empty or blank, and returns the key
    // that order() needs.
    tyxString supplier(const std::string& name, const std::string& email)
    {
        SupplierRecord record;
        record.Name = utf8ToWide(name);
        record.ContactEmail = utf8ToWide(email);
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        return record.getUid();
    }
    struct OrderLine {
        // Raw values, before any escaping or rounding; Line holds what the document makes of them.
        std::string supplierSku, name;
        double quantity, cost;
    };
    // A saved order of the supplier, read back as the screen holds it.
    PurchaseOrderRecord order(const tyxString& supplierKey, const std::vector<OrderLine>& lines,
                              const char16_t* date = u"20260317")
    {
        // The product and SKU are the same for every line, since the document shows the supplier's
        // SKU and the name instead. An empty list is allowed and saves an order without lines.
        PurchaseOrderRecord record;
        record.clear();
        record.SupplierID = supplierKey;
        record.OrderDate = date;
        for (const OrderLine& l : lines)
            record.addLine(u"P1", u"SKU1", utf8ToWide(l.supplierSku), utf8ToWide(l.name), l.quantity, l.cost);
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        // Loaded again so that the tests work with stored values, including the native id that the
        // document prints as ORDER ID.
        PurchaseOrderRecord stored;
        EXPECT_EQ(stored.load(record.getUid()), 1);
        return stored;
    }

    const Company plainCompany{"Harbor Hardware", "12 Quay Street", "Portland, ME 04101", "(207) 555-0100"};
};

TEST_F(PurchaseOrderDocumentTest, TheDocumentIsTheTemplateWithTheCompanyOrTheLogo)
{
    storeCompany(plainCompany);
    const PurchaseOrderRecord held =
        order(supplier("Nordic Tools", "orders@nordic.test"),
              {{"NT-100", "Claw hammer", 2.5, 4.0}, {"NT-200", "Caf\u00e9 cr\u00e8me tin", 3, 1.999}});
    // The total comes from the full quantity, not the displayed one: 2.5 shows as "2", but 2.5 x
    // 4.0 gives "10.00". A price of 1.999 shows as "2.00", and 3 x 1.999 = 5.997 as "6.00".
    const std::vector<Line> lines = {{"NT-100", "Claw hammer", "2", "4.00", "10.00"},
                                     {"NT-200", "Caf\u00e9 cr\u00e8me tin", "3", "2.00", "6.00"}};
    const std::string number = utf8(held.getNativeId());
    // With an empty number the comparison could succeed without showing that the order's id is
    // printed at all.
    ASSERT_FALSE(number.empty());

    // Without a logo the left cell is the company's name, address lines and telephone.
    const std::string withoutLogo = utf8(writePurchaseOrderHtml(held));
    EXPECT_EQ(withoutLogo, expectedDocument(plainCompany, "", "03/17/2026", number, "Nordic Tools", lines));
    EXPECT_EQ(withoutLogo.find('\n'), std::string::npos) << "one line";

    // With the build's logo.gif among the pictures the left cell is its image element alone.
    const std::string pictures = buildPicturesFolder();
    ASSERT_FALSE(pictures.empty()) << "the build's pictures were not made";
    const std::string logo = folder + "/pictures/logo.gif";
    std::filesystem::create_directories(folder + "/pictures");
    std::filesystem::copy_file(pictures + "/logo.gif", logo);
    // The same order is written again after the switch, so the logo is looked up when the document
    // is made.
    useImagesFolder(folder + "/pictures");
    tyxString tag;
    // The expected tag comes from the helper itself. What is tested here is where the tag goes; of
    // its form, just the "<img " start is checked.
    ASSERT_TRUE(imageFileToHtmlImgTag(logo.c_str(), tag));
    ASSERT_EQ(utf8(tag).rfind("<img ", 0), 0u);
    // The company is still passed, because the BILL TO and SHIP TO boxes show it even when the
    // logo replaces the heading.
    EXPECT_EQ(utf8(writePurchaseOrderHtml(held)),
              expectedDocument(plainCompany, utf8(tag), "03/17/2026", number, "Nordic Tools", lines));
}

TEST_F(PurchaseOrderDocumentTest, StoredValuesAreEscapedAndOthersKeptAsTheyAre)
{
    // The five characters that have to be escaped. The accented letters further down have to come
    // through as plain UTF-8.
    const std::string marks = "& < > \" '";
    const std::string escaped = "&amp; &lt; &gt; &quot; &#39;";
    storeCompany({"Ann " + marks + " Co", "<b>1 Main</b>", "Rock & Roll, ME", "\"555\" 'x'"});
    // The negative line checks signs as well: -2.5 shows as "-2", and -2.5 x 3 gives "-7.50".
    PurchaseOrderRecord held =
        order(supplier("Smith & Sons <\"Tools\"> 'Ltd'", ""), {{"A&B<1>", "Bolt \"M6\" 'zinc' & nut", 1, 0.5},
                                                               {"Z\u00fcrich-9", "Plain \u00e9t\u00e9 name", -2.5, 3}});
    const std::string document = utf8(writePurchaseOrderHtml(held));
    const Company inDocument{"Ann " + escaped + " Co", "&lt;b&gt;1 Main&lt;/b&gt;", "Rock &amp; Roll, ME",
                        "&quot;555&quot; &#39;x&#39;"};
    EXPECT_EQ(document, expectedDocument(inDocument, "", "03/17/2026", utf8(held.getNativeId()),
                                         "Smith &amp; Sons &lt;&quot;Tools&quot;&gt; &#39;Ltd&#39;",
                                         {{"A&amp;B&lt;1&gt;", "Bolt &quot;M6&quot; &#39;zinc&#39; &amp; nut", "1",
                                           "0.50", "0.50"},
                                          {"Z\u00fcrich-9", "Plain \u00e9t\u00e9 name", "-2", "3.00", "-7.50"}}));

    // A supplier that is gone leaves the name empty.
    exec("DELETE FROM Supplier");
    // The order in memory still has its SupplierID, so the name is fetched when the document is
    // written. The closing tags follow the label directly, which shows that nothing was put in its
    // place.
    EXPECT_NE(utf8(writePurchaseOrderHtml(held)).find("SUPPLIER: <b></font></p>"), std::string::npos);
}

TEST_F(PurchaseOrderDocumentTest, TheDateFollowsTheDisplayOrder)
{
    storeCompany(plainCompany);
    const tyxString key = supplier("Nordic Tools", "");
    for (const char16_t* date : {u"20260317", u"20251201", u"20270105"}) {
        const std::string document = utf8(writePurchaseOrderHtml(order(key, {{"S", "N", 1, 1}}, date)));
        // Taking the text from the formatter ties the document to the display setting, whatever
        // its order. The literal date after the loop then fixes the default.
        const std::string display = utf8(formatDateForDisplay(date));
        EXPECT_EQ(display.size(), 10u);
        EXPECT_NE(document.find("DATE:     " + display + "<b></font><br/>"), std::string::npos) << utf8(date);
    }
    const std::string document = utf8(writePurchaseOrderHtml(order(key, {{"S", "N", 1, 1}}, u"20260317")));
    EXPECT_NE(document.find("DATE:     03/17/2026<b>"), std::string::npos) << "month, day, year by default";
}

TEST_F(PurchaseOrderDocumentTest, PrintOpensANewPrivateFileHoldingTheMarkAndTheDocument)
{
    storeCompany(plainCompany);
    const tyxString key = supplier("Nordic & Co", "");
    // An order without lines has no document: nothing is written or opened.
    const PurchaseOrderRecord empty = order(key, {});
    EXPECT_TRUE(writePurchaseOrderHtml(empty).isEmpty());
    tyxString path, reason;
    // 0 means that there was nothing to store, as opposed to -1 for a failure in the test further
    // down. The path stays empty in both.
    EXPECT_EQ(storePurchaseOrderDocument(empty, path, reason), 0);
    EXPECT_TRUE(path.isEmpty());
    printPurchaseOrder(nullptr, empty);
    EXPECT_TRUE(native::headlessShellRequests().empty());

    const PurchaseOrderRecord held = order(key, {{"NT-100", "Claw hammer", 2.5, 4.0}});
    printPurchaseOrder(nullptr, held);
    // Printed twice to see that the second file does not replace the first, which may still be
    // open.
    printPurchaseOrder(nullptr, held);
    // Holds the paths the program asked the desktop to open, in order.
    const std::vector<std::string> opened = native::headlessShellRequests();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0], opened[1]) << "each print its own file";
    for (const std::string& written : opened) {
        const std::filesystem::path file(written);
        EXPECT_EQ(file.parent_path().string(), privateTemporaryFolderPath());
        EXPECT_EQ(file.filename().string().rfind("PORDER", 0), 0u) << written;
        EXPECT_EQ(file.extension().string(), ".html");
        // Together with the checks on prefix and extension this shows that something stands
        // between PORDER and .html, which keeps the names apart.
        EXPECT_NE(file.filename().string(), "PORDER.html");
        struct stat info {};
        ASSERT_EQ(::stat(written.c_str(), &info), 0);
        // The mask removes the file type bits. 0600 lets the owner read and write and gives nobody
        // else access.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << written;
        // The three leading bytes are the UTF-8 byte order mark, which tells a reader of the file
        // its encoding.
        EXPECT_EQ(fileBytes(written), "\xEF\xBB\xBF" + utf8(writePurchaseOrderHtml(held)));
    }
    EXPECT_NE(fileBytes(opened[0]).find("SUPPLIER: Nordic &amp; Co"), std::string::npos);
    EXPECT_TRUE(shown.empty());
}

TEST_F(PurchaseOrderDocumentTest, AFileThatCannotBeWrittenShowsTheSystemsReason)
{
    storeCompany(plainCompany);
    const PurchaseOrderRecord held = order(supplier("Nordic Tools", ""), {{"NT-100", "Claw hammer", 2, 4.0}});
    // Files may grow to 100 bytes only: the document is larger.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Exceeding the limit raises SIGXFSZ, which by default ends the process. Once it is ignored,
    // the write fails with an error instead, and that error's text is what the test looks for.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Lowers the soft limit and leaves the hard one, since a process without privileges may raise
    // its soft limit again up to the hard one.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    tyxString path, reason;
    // Storing, printing and mailing run under the limit, and their results are checked after it is
    // lifted: the limit covers the whole process, so test output sent to a file could fail as
    // well.
    const int stored = storePurchaseOrderDocument(held, path, reason);
    printPurchaseOrder(nullptr, held);
    const PurchaseOrderMailOutcome outcome = mailPurchaseOrder(nullptr, held);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(stored, -1);
    EXPECT_TRUE(path.isEmpty());
    EXPECT_NE(utf8(reason).find("File too large"), std::string::npos) << utf8(reason);
    EXPECT_TRUE(native::headlessShellRequests().empty());
    // One box for two failed commands: printing shows its own, while mailPurchaseOrder() hands its
    // message back in the outcome.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Error writing the document: The purchase order document cannot be written: " + utf8(reason));
    EXPECT_TRUE(outcome.due);
    EXPECT_EQ(outcome.kind, MessageBoxKind::Error);
    // Mailing reports a failed write in the same words as printing.
    EXPECT_EQ(utf8(outcome.caption) + ": " + utf8(outcome.text), shown[0]);
    // Nothing half-written is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(privateTemporaryFolderPath()))
        EXPECT_EQ(entry.path().filename().string().find("PORDER"), std::string::npos) << entry.path();
}

class PurchaseOrderMailTest : public PurchaseOrderDocumentTest {
protected:
    void SetUp() override
    {
        PurchaseOrderDocumentTest::SetUp();
        if (HasFatalFailure())
            return;
        // Fills server with what the tests need to send and look up mail; without the listener the
        // test stops here.
        ASSERT_TRUE(smtpServer(server)) << "the SMTP test server is not running (scripts/servers/smtp.sh)";
        // Names the certificate file for the connection to the test server. The stream is a
        // temporary, so the file is closed and complete at the end of this statement.
        std::ofstream(folder + "/Vexa.ini") << "[Security]\nCAFile=" << server.caFile << "\n";
        // The ampersand and the apostrophe tell the two uses of the name apart: escaped in the
        // document, plain in the subject.
        storeCompany({"Ann & Bo's Shop", "12 Quay Street", "Portland, ME 04101", "(207) 555-0100"});
    }
    // An address of its own per run: the listener's spool is shared.
    static std::string address(const std::string& who)
    {
        // The process id and the time separate runs; the name in front separates the addresses
        // within a run, so different callers have to pass different names.
        return who + "-" + std::to_string(::getpid()) + "-" + std::to_string(std::time(nullptr)) + "@example.test";
    }
    // A port of 0 keeps the one from the test account; another value replaces it, which lets a
    // test aim at a port where nobody answers.
    void useAccount(int port = 0)
    {
        EmailAccount account = testEmailAccount(server);
        if (port != 0)
            account.port = tyxString::fromInt(port);
        tyxString error;
        ASSERT_TRUE(writeEmailSettings(account, error)) << utf8(error);
    }
    // Looks in the starttls folder of the spool, so a message that arrived another way would not
    // be counted.
    std::vector<std::string> received(const std::string& to) { return messagesTo(server.spool + "/starttls", to); }
    // Mails the order with the script answering the prompts.
    PurchaseOrderMailOutcome mail(const PurchaseOrderRecord& held, std::vector<Step> script)
    {
        PurchaseOrderMailOutcome outcome;
        // Needed when a prompt is expected: it gives the steps a main frame to run in. Tests whose
        // supplier has an address call mailPurchaseOrder() directly with a null parent.
        run(std::move(script), [&](tyxFrame& main) { outcome = mailPurchaseOrder(&main, held); });
        return outcome;
    }
    static Step askedAddress(const std::string& typed, bool accept)
    {
        // Captures by value, because the step runs after the arguments are gone. The text is typed
        // even when the prompt is then cancelled, so a test can check that nothing went to that
        // address.
        return with<tyxGetStringDialog>([=](tyxGetStringDialog& d) {
            EXPECT_EQ(utf8(d.getTitle()), "");
            EXPECT_EQ(d.getFieldColumns(), 6) << "the whole row";
            EXPECT_EQ(d.getField().getText(), tyxString()) << "nothing filled in";
            d.getField().setText(utf8ToWide(typed));
            if (accept)
                d.onAccept();
            else
                d.onCancel();
        });
    }
    // Turns an outcome into one line for comparison, such as "information Email sent...: Email
    // sent to" and the address. Any kind other than Information reads as "error".
    static std::string box(const PurchaseOrderMailOutcome& o)
    {
        if (!o.due)
            return "no box";
        return std::string(o.kind == MessageBoxKind::Information ? "information " : "error ") + utf8(o.caption) +
               ": " + utf8(o.text);
    }

    SmtpServer server;
};

TEST_F(PurchaseOrderMailTest, TheDocumentGoesToTheSupplierAsItsOneAttachment)
{
    useAccount();
    const std::string to = address("nordic");
    const PurchaseOrderRecord held = order(supplier("Nordic Tools", to), {{"NT-100", "Claw hammer", 2.5, 4.0}});
    const PurchaseOrderMailOutcome outcome = mailPurchaseOrder(nullptr, held);
    EXPECT_EQ(box(outcome), "information Email sent...: Email sent to " + to);
    // mailPurchaseOrder() describes the box without showing it; emailPurchaseOrder(), called
    // further down, is the one that shows it.
    EXPECT_TRUE(shown.empty());
    const std::vector<std::string> messages = received(to);
    ASSERT_EQ(messages.size(), 1u);
    const std::string& message = messages[0];
    // The subject is checked up to its line end, so nothing may follow the shop's name. It is not
    // HTML, so its ampersand stays as it is.
    for (const std::string& expected :
         {"X-Test-Envelope-To: " + to, std::string("X-Test-Authenticated: yes"), std::string("From: shop@example.test"),
          "To: " + to, std::string("Subject: Purchase order from Ann & Bo's Shop\r\n"),
          std::string("Purchase Order attached")})
        EXPECT_NE(message.find(expected), std::string::npos) << expected << "\n" << message;
    const std::vector<Attachment> attachments = attachmentsOf(message);
    ASSERT_EQ(attachments.size(), 1u) << message;
    EXPECT_NE(attachments[0].headers.find("filename=\"PORDER.html\""), std::string::npos) << attachments[0].headers;
    const std::string written = utf8(outcome.documentPath);
    ASSERT_FALSE(written.empty());
    // The attachment goes by the fixed name PORDER.html, and the unique name of the file on disk
    // must not appear anywhere in the message.
    EXPECT_EQ(message.find(std::filesystem::path(written).filename().string()), std::string::npos)
        << "the private file's own name stays home";
    EXPECT_EQ(attachments[0].bytes, fileBytes(written));
    // Ties the mailed bytes to the document text as well, so the attachment is known to be the
    // same page that printing opens.
    EXPECT_EQ(attachments[0].bytes, "\xEF\xBB\xBF" + utf8(writePurchaseOrderHtml(held)));

    // Through the command the box is shown.
    emailPurchaseOrder(nullptr, held);
    EXPECT_EQ(shown, std::vector<std::string>{"Email sent...: Email sent to " + to});
    // The direct call sent one message and the command another. The order without lines below has
    // to leave the count at 2.
    EXPECT_EQ(received(to).size(), 2u);

    // An order without lines ends at once: no file, no message, no box.
    const PurchaseOrderMailOutcome none = mailPurchaseOrder(nullptr, order(held.SupplierID, {}));
    EXPECT_EQ(box(none), "no box");
    EXPECT_TRUE(none.documentPath.isEmpty());
    EXPECT_EQ(received(to).size(), 2u);
}

TEST_F(PurchaseOrderMailTest, WithoutAnAddressTheUserIsAskedAndCancelSendsNothing)
{
    useAccount();
    // An address of blanks is none (the record reads it trimmed).
    const tyxString key = supplier("Nordic Tools", "  ");
    const PurchaseOrderRecord held = order(key, {{"NT-100", "Claw hammer", 2, 4.0}});

    // Cancelled: nothing sent, though the document was written.
    const std::string cancelled = address("cancelled");
    const PurchaseOrderMailOutcome none = mail(held, {askedAddress(cancelled, false)});
    EXPECT_EQ(box(none), "no box");
    // The document is stored before the address is asked for, so its path is known even when the
    // user cancels.
    EXPECT_TRUE(std::filesystem::exists(utf8(none.documentPath)));
    EXPECT_TRUE(received(cancelled).empty());

    // Typed: sent there, and the supplier keeps what it had.
    const std::string typed = address("typed");
    EXPECT_EQ(box(mail(held, {askedAddress(typed, true)})), "information Email sent...: Email sent to " + typed);
    EXPECT_EQ(received(typed).size(), 1u);
    // The two blanks are still in the table: the typed address serves this one message and is not
    // saved to the supplier.
    EXPECT_EQ(single("SELECT COALESCE(ContactEmail, '') FROM Supplier WHERE tyxuid = '" + utf8(key) + "'"), "  ");

    // A supplier that is gone: the retrieval box, then the prompt.
    exec("DELETE FROM Supplier");
    const std::string afterBox = address("gone");
    EXPECT_EQ(box(mail(held, {askedAddress(afterBox, true)})), "information Email sent...: Email sent to " + afterBox);
    // The box needs no step in the script; it is recorded in shown, and the prompt that follows
    // gets the scripted answer.
    EXPECT_EQ(shown, std::vector<std::string>{"Database Retrieval Error: Error retrieving the email address of the "
                                              "selected supplier, you will next be prompted to enter the email "
                                              "address manually"});
    EXPECT_EQ(received(afterBox).size(), 1u);
}

TEST_F(PurchaseOrderMailTest, AnUnreadableAccountOrAClosedPortIsSaid)
{
    const std::string to = address("failing");
    const PurchaseOrderRecord held = order(supplier("Nordic Tools", to), {{"NT-100", "Claw hammer", 2, 4.0}});
    // No account file.
    EXPECT_EQ(box(mailPurchaseOrder(nullptr, held)), "error : Error retrieving the email profile");
    // A port nothing listens on: the mail client's text.
    useAccount(closedPort());
    const PurchaseOrderMailOutcome failed = mailPurchaseOrder(nullptr, held);
    EXPECT_EQ(failed.kind, MessageBoxKind::Error);
    EXPECT_EQ(utf8(failed.caption), "Error sending email");
    EXPECT_EQ(utf8(failed.text).rfind("Error sending email, please check your email configuration", 0), 0u)
        << utf8(failed.text);
    // The opening checked above has 58 characters, so a text longer than 110 has to carry more
    // than that sentence.
    EXPECT_GT(failed.text.length(), 110) << "the client's reason follows";
    // The client's reason is passed on to the user, so it must not contain the account's password.
    EXPECT_EQ(utf8(failed.text).find(server.password), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(utf8(failed.documentPath))) << "the document stays";
    EXPECT_TRUE(received(to).empty());
    EXPECT_TRUE(shown.empty());
}

} // namespace
