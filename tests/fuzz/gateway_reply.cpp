// The card service's "|"-delimited reply, read into the gateway's status and texts.
#include "app/sales/tyxAuthorizeNet.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tyxString reply = utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<tyxString> fields;
    tyxAuthorizeNet::splitReply(reply, fields);
    int separators = 0;
    for (int i = 0; i < reply.length(); ++i)
        separators += reply.charAt(i) == u'|' ? 1 : 0;
    if (reply.isEmpty() ? !fields.empty() : static_cast<int>(fields.size()) != separators + 1)
        __builtin_trap();

    tyxAuthorizeNet gateway;
    gateway.readAnswer(u"1|1|1|earlier|A0|Y|T0|||||||x|y");
    gateway.readAnswer(reply);
    const int count = static_cast<int>(fields.size());
    // A malformed (short) reply is never an approval and never keeps an earlier id.
    if (count < tyxAuthorizeNet::minimumReplyFields && gateway.isApproved())
        __builtin_trap();
    if (gateway.isApproved()) {
        // Approval only from a first field whose leading digits read 1.
        const tyxString& first = fields[0];
        int at = 0;
        while (at < first.length() && first.charAt(at) == u'0')
            ++at;
        if (at >= first.length() || first.charAt(at) != u'1' ||
            (at + 1 < first.length() && isDigit(first.charAt(at + 1))))
            __builtin_trap();
    }
    if (count < tyxAuthorizeNet::minimumReplyFields && gateway.getResponseReasonText() == tyxString(u"earlier"))
        __builtin_trap();
    const int status = gateway.getStatus();
    if (status != 0 && status != 1 && status != 2 && status != 4)
        __builtin_trap();
    return 0;
}
