#pragma once
#include "framework/core/tyxString.h"

#include <cstddef>
#include <memory>
#include <string>

// Base64 of RFC 4648: standard alphabet, "=" padding, no line breaks.
//
// Decoding is lenient in one defined way: it reads from the start and stops at the first
// "=" or at the first character outside the alphabet; every full group of four gives
// three bytes, a final group of two or three characters one or two bytes (a lone last
// character gives nothing).

tyxString base64Encode(const unsigned char* bytes, std::size_t length);
void base64Encode(tyxString& out, const unsigned char* bytes, std::size_t length);
// The decoded bytes (never null; length 0 for nothing decoded).
std::unique_ptr<unsigned char[]> base64DecodeText(const tyxString& text, std::size_t& length);

std::string bytesToBase64(const std::string& bytes);
std::string base64ToBytes(const std::string& text);
