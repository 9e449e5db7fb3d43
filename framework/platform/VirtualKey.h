#pragma once

// Virtual-key codes. The values are the ones the framework's shortcut tables and key
// dispatch were written against, so stored shortcuts keep their meaning.
namespace native::vk {

constexpr int leftButton = 0x01;
constexpr int rightButton = 0x02;
constexpr int back = 0x08;
constexpr int tab = 0x09;
constexpr int returnKey = 0x0D;
constexpr int shift = 0x10;
constexpr int control = 0x11;
constexpr int menu = 0x12; // Alt
constexpr int pause = 0x13;
constexpr int capital = 0x14;
constexpr int escape = 0x1B;
constexpr int space = 0x20;
constexpr int prior = 0x21; // Page Up
constexpr int next = 0x22;  // Page Down
constexpr int end = 0x23;
constexpr int home = 0x24;
constexpr int left = 0x25;
constexpr int up = 0x26;
constexpr int right = 0x27;
constexpr int down = 0x28;
constexpr int insert = 0x2D;
constexpr int deleteKey = 0x2E;
constexpr int digit0 = 0x30; // '0'..'9' are 0x30..0x39
constexpr int letterA = 0x41; // 'A'..'Z' are 0x41..0x5A
constexpr int numpad0 = 0x60; // numpad 0..9 are 0x60..0x69
constexpr int multiply = 0x6A;
constexpr int add = 0x6B;
constexpr int subtract = 0x6D;
constexpr int decimal = 0x6E;
constexpr int divide = 0x6F;
constexpr int f1 = 0x70; // F1..F24 are 0x70..0x87
constexpr int f5 = 0x74;
constexpr int f12 = 0x7B;
constexpr int numLock = 0x90;
constexpr int oem1 = 0xBA;      // ;:
constexpr int oemPlus = 0xBB;   // =+
constexpr int oemComma = 0xBC;  // ,<
constexpr int oemMinus = 0xBD;  // -_
constexpr int oemPeriod = 0xBE; // .>
constexpr int oem2 = 0xBF;      // /?
constexpr int oem3 = 0xC0;      // `~
constexpr int oem4 = 0xDB;      // [{
constexpr int oem5 = 0xDC;      // backslash |
constexpr int oem6 = 0xDD;      // ]}
constexpr int oem7 = 0xDE;      // '"

} // namespace native::vk
