#include "framework/widgets/XmlReaderLibrary.h"

#include "framework/platform/SharedLibrary.h"

#include <mutex>

namespace {

struct Loaded {
    native::SharedLibrary library{"libxml2.so.2", "The .xlsx and .ods reading library (libxml2)"};
    XmlReaderFunctions functions;
    bool complete = false;
};

Loaded& loaded()
{
    static Loaded state;
    static std::once_flag once;
    std::call_once(once, [] {
        native::SharedLibrary& library = state.library;
        XmlReaderFunctions& f = state.functions;
        state.complete = library.resolve(f.xmlInitParser, "xmlInitParser") &&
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
    return state;
}

} // namespace

const XmlReaderFunctions* xmlReaderLibrary(std::string& error)
{
    const Loaded& state = loaded();
    if (!state.complete) {
        error = state.library.error();
        return nullptr;
    }
    return &state.functions;
}
