#pragma once
#include <libxml/xmlreader.h>

#include <string>

// The streaming XML reader's functions the workbook reader calls, from libxml2 opened at
// the first .xlsx or .ods read instead of at start. The members carry the functions' own
// names.
struct XmlReaderFunctions {
    decltype(&::xmlInitParser) xmlInitParser = nullptr;
    decltype(&::xmlReaderForMemory) xmlReaderForMemory = nullptr;
    decltype(&::xmlFreeTextReader) xmlFreeTextReader = nullptr;
    decltype(&::xmlTextReaderRead) xmlTextReaderRead = nullptr;
    decltype(&::xmlGetLastError) xmlGetLastError = nullptr;
    decltype(&::xmlTextReaderNodeType) xmlTextReaderNodeType = nullptr;
    decltype(&::xmlTextReaderIsEmptyElement) xmlTextReaderIsEmptyElement = nullptr;
    decltype(&::xmlTextReaderDepth) xmlTextReaderDepth = nullptr;
    decltype(&::xmlTextReaderConstLocalName) xmlTextReaderConstLocalName = nullptr;
    decltype(&::xmlTextReaderConstValue) xmlTextReaderConstValue = nullptr;
    decltype(&::xmlTextReaderGetAttributeNs) xmlTextReaderGetAttributeNs = nullptr;
    decltype(&::xmlTextReaderMoveToFirstAttribute) xmlTextReaderMoveToFirstAttribute = nullptr;
    decltype(&::xmlTextReaderMoveToNextAttribute) xmlTextReaderMoveToNextAttribute = nullptr;
    decltype(&::xmlTextReaderMoveToElement) xmlTextReaderMoveToElement = nullptr;
    // The library's own variable holding what frees the texts it hands out (xmlFree).
    xmlFreeFunc* freeFunction = nullptr;
};

// The functions, or null with the reason in error ("... is not installed (...)") when
// libxml2.so.2 or one of them is missing.
const XmlReaderFunctions* xmlReaderLibrary(std::string& error);
