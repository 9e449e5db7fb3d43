#pragma once
#include "framework/core/tyxString.h"

#include <cstddef>
#include <vector>

// The cash drawer: its settings record "tyxDrawer.dat" and log "tyxDrawerLog.txt" in the
// data folder, and the opening itself, through the receipt printer or by code bytes
// written to a serial or USB port.

constexpr std::size_t cashDrawerRecordSize = 898;

// Longest texts the record holds (each field keeps one more unit for its terminator).
constexpr int cashDrawerPortLimit = 49;
constexpr int cashDrawerCodesLimit = 299;
constexpr int cashDrawerReservedLimit = 29;

// Decodes a whole record: offset 0 is true only for "Y", offsets 862 and 864 are true
// unless "N". False (outputs untouched) when count is not the record size.
bool decodeCashDrawerRecord(const unsigned char* bytes, std::size_t count, bool& printerConnected,
                            tyxString& port, tyxString& portType, tyxString& openCodes, tyxString& reserved,
                            bool& openOnPaidInvoice, bool& showOpenDrawerButton);
// Builds the record; a text longer than its field is cut, so nothing passes the field.
// Everything after a terminator and bytes 866 to 897 are zeros.
std::vector<unsigned char> encodeCashDrawerRecord(bool printerConnected, const tyxString& port,
                                                  const tyxString& portType, const tyxString& openCodes,
                                                  const tyxString& reserved, bool openOnPaidInvoice,
                                                  bool showOpenDrawerButton);

tyxString cashDrawerSettingsPath();
tyxString cashDrawerLogPath();

// Reads the whole record from the data folder; false (outputs untouched) when the file
// is missing or shorter than the record.
bool loadCashDrawerSettings(bool& printerConnected, tyxString& port, tyxString& portType,
                            tyxString& openCodes, tyxString& reserved, bool& openOnPaidInvoice,
                            bool& showOpenDrawerButton);
// Writes the record, replacing any file; true when every byte was written.
bool writeCashDrawerSettings(bool printerConnected, const tyxString& port, const tyxString& portType,
                             const tyxString& openCodes, const tyxString& reserved, bool openOnPaidInvoice,
                             bool showOpenDrawerButton);

// Splits the codes text at commas and blanks (runs count as one, leading and trailing
// separators yield nothing). Every piece must be a whole number from 0 to 255; false
// with the first other piece in badPiece, bytes then empty.
bool parseCashDrawerCodes(const tyxString& codes, std::vector<unsigned char>& bytes, tyxString& badPiece);
// The refusal shown for a piece parseCashDrawerCodes did not take.
tyxString cashDrawerCodeRefusal(const tyxString& badPiece);

// The device a stored port name stands for: the settings file's "CashDrawer" entry of
// that name, else the built-in default. Empty for a name that is not one of "COM1" to
// "COM4" and "USB1" to "USB4", or when the mapped path is not absolute.
tyxString cashDrawerPortDevice(const tyxString& port);

// One log line without its line end: now, the opener (the user text trimmed, else the
// logged-in user with the employee key) and, when there is one, the reason.
tyxString cashDrawerLogLine(const tyxString& now, const tyxString& userText, const tyxString& reason);
// Appends the line (UTF-8, CR LF) to the log; a log that cannot be opened loses it.
void logCashDrawerOpening(const tyxString& userText, const tyxString& reason);

// Opens the drawer as configured, shows its own error boxes and logs a success.
void openCashDrawer(const tyxString& userText, const tyxString& reason);
