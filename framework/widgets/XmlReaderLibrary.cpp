/*
 * Looks up the libxml2 reader functions at run time and hands them out as one table. The table is
 * a function-local static, constructed on the first call and shared by all later ones.
 */
#include "framework/widgets/XmlReaderLibrary.h"

#include "framework/platform/SharedLibrary.h"

const XmlReaderFunctions* xmlReaderLibrary(std::string& error)
{
    static native::LibraryFunctions<XmlReaderFunctions> table(
        "libxml2.so.2", "The .xlsx and .ods reading library (libxml2)",
        [](native::SharedLibrary& library, XmlReaderFunctions& f) {
            // The && chain stops at the first missing name, so success means that each listed
            // pointer was resolved. The last entry differs from the others: xmlFree is a variable
            // that holds a function pointer, so freeFunction receives the variable's address and
            // has to be dereferenced to get the function to call.
            return library.resolve(f.xmlInitParser, "xmlInitParser") &&
                   library.resolve(f.xmlReaderForMemory, "xmlReaderForMemory") &&
                   library.resolve(f.xmlFreeTextReader, "xmlFreeTextReader") &&
                   library.resolve(f.xmlTextReaderRead, "xmlTextReaderRead") &&
                   library.resolve(f.xmlGetLastError, "xmlGetLastError") &&
                   library.resolve(f.xmlTextReaderNodeType, "xmlTextReaderNodeType") &&
                   library.resolve(f.xmlTextReaderIsEmptyElement, "xmlTextReaderIsEmptyElement") &&
                   library.resolve(f.xmlTextReaderDepth, "xmlTextReaderDepth") &&
                   library.resolve(f.xmlTextReaderConstLocalName, "xmlTextReaderConstLocalName") &&
                   library.resolve(f.xmlTextReaderConstValue, "xmlTextReaderConstValue") &&
                   library.resolve(f.xmlTextReaderGetAttributeNs, "xmlTextReaderGetAttributeNs") &&
                   library.resolve(f.xmlTextReaderMoveToFirstAttribute, "xmlTextReaderMoveToFirstAttribute") &&
                   library.resolve(f.xmlTextReaderMoveToNextAttribute, "xmlTextReaderMoveToNextAttribute") &&
                   library.resolve(f.xmlTextReaderMoveToElement, "xmlTextReaderMoveToElement") &&
                   library.resolve(f.freeFunction, "xmlFree");
        });
    return table.get(error);
}
