#include "SaleFixture.h"

#include "tests/support/HeadlessFrame.h"

namespace {

// The sale screen over a whole 1280 x 1024 frame, with an order of many lines, driven by keys
// the way the till's keyboard drives it.
class TicketPaints : public SaleFixture {
protected:
    void SetUp() override
    {
        SaleFixture::SetUp();
        if (HasFatalFailure())
            return;
        sale = std::make_unique<App_Sale>();
        frame = showInHeadlessFrame(sale.get(), 1280, 1024);
        sale->setCustomer(u"C1");
        for (int i = 0; i < 60; ++i)
            ASSERT_EQ(sale->addProductBySku(i % 2 == 0 ? u"MUG-100" : u"POT-200", 1 + i % 3), 1);
        drainMessages();
    }
    void TearDown() override
    {
        frame.reset();
        sale.reset();
        SaleFixture::TearDown();
    }

    // Paints of the ticket while the loop handles what the key queued.
    int ticketPaintsOf(const native::Message& key)
    {
        const int before = sale->getOrderLines().getPaintCount();
        post(*frame, key);
        drainMessages();
        return sale->getOrderLines().getPaintCount() - before;
    }

    std::unique_ptr<App_Sale> sale;
    std::unique_ptr<tyxFrame> frame;
};

TEST_F(TicketPaints, EnterInTheQuantityFieldPaintsTheTicketOnce)
{
    sale->getSkuField().setText(u"POT-200");
    fire(*sale, sale->getSkuField());
    drainMessages();
    sale->getQuantityField().setText(u"2");
    frame->setFocusTo(&sale->getQuantityField());
    const int lines = sale->getOrderLines().getLineCount();

    EXPECT_EQ(ticketPaintsOf(key(native::vk::returnKey)), 1);
    ASSERT_EQ(sale->getOrderLines().getLineCount(), lines + 1) << "the key added no line";
}

} // namespace
