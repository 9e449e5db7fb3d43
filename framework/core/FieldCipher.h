#pragma once
#include "framework/core/tyxString.h"

#include <cstddef>
#include <string>

// The field cipher for stored secrets: AES-128 in ECB mode over the text's UTF-8 bytes,
// zero-filled to whole 16-byte blocks, written as Base64. It is deterministic on purpose:
// callers find rows by comparing an enciphered value with a stored column.
//
// The key is 16 random bytes in the file "field.key" of the data folder, made when first
// needed to encipher (or by fieldCipherReady at start-up; mode 0600) and read from there
// afterwards. It never appears in code, logs or
// dumps, and belongs in every backup. A key file that cannot be read or has the wrong size
// is an error, never replaced: every stored secret depends on it. Deciphering never makes
// a key, and neither does anything once the settings file holds the key's check value
// (see FieldCipherKey.h). While no key can be had, enciphering and deciphering give the
// empty text (never the cipher text) and fieldCipherError() tells why.

// Text level: each replaces text in place and returns a copy of the result.
tyxString encryptString(tyxString& text);
tyxString decryptString(tyxString& text);
// The same, leaving the source alone.
void encryptString(tyxString& out, const tyxString& text);
void decryptString(tyxString& out, const tyxString& text);

// Lower level: Base64 cipher text as narrow ASCII.
std::string encryptField(const tyxString& plain);
// Decodes up to the first character that is not Base64 and deciphers what it got,
// unchecked: a foreign or damaged cipher text gives unreadable text, not an error.
tyxString decryptField(const std::string& cipherText);

// For stored values that may have been typed in by hand (the settings file's password):
// true when the text is Base64 of whole 16-byte blocks and deciphers under the current
// key to well-formed text with its zero fill. Otherwise the value is plain text.
bool isFieldCipherText(const tyxString& text);
// True when the text has the shape of the cipher's output (canonical Base64 of whole
// 16-byte blocks), whether or not it deciphers under the current key.
bool isFieldCipherShaped(const tyxString& text);
// The plain text of a field cipher text, or the text unchanged when it is not one. A text
// shaped like a cipher text while no key can be had gives "" (fieldCipherError tells why).
tyxString decryptIfEnciphered(const tyxString& text);

// Whether a key is at hand (reading or making the key file now if need be); on false,
// error says why. Start-up asks this once to report a broken or missing key file.
bool fieldCipherReady(tyxString& error);
// Whether a key can be read now, never making one.
bool fieldCipherKeyAtHand();
// The reason of the latest key failure, empty when the key was found.
tyxString fieldCipherError();

// Uses these 16 bytes instead of the key file until useFieldCipherKeyFile (tests).
void setFieldCipherKey(const unsigned char* key16);
void useFieldCipherKeyFile();

// UTF-8 helpers of the cipher.
std::string toNarrowString(const tyxString& text);
// Decodes UTF-8 up to the first zero character.
tyxString utf8BytesToString(const std::string& bytes);
