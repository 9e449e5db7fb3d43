// Field extraction from report page-store records: arbitrary text and field names, and
// records written by the viewer's own writer, whose values must come back exactly.
#include "FuzzInput.h"
#include "framework/widgets/TaggedRecordText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const tyxString field = input.units();
    const tyxString value = input.units();
    const tyxString other = input.text();
    const tyxString text = utf8ToWide(input.rest());

    extractTaggedValue(text, field);
    unescapeTaggedText(text);

    // A written record gives back what was written, whatever sits before and after it,
    // even a field whose name ends with this one.
    if (!field.isEmpty()) {
        tyxString record;
        appendTaggedValue(record, u"Sub" + field, other);
        appendTaggedValue(record, field, value);
        appendTaggedValue(record, other.isEmpty() ? tyxString(u"x") : other, text);
        FUZZ_CHECK(extractTaggedValue(record, field) == value);
        FUZZ_CHECK(unescapeTaggedText(escapeTaggedText(text)) == text);
    }
    return 0;
}
