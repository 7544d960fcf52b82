// The texts of settings values, shared by the registry and the INI store. Integers are plain decimal
// text; several numbers are joined by single commas; a packed word is its low and then its high
// half, each a signed 16-bit number; a byte is written as a signed 8-bit number (255 as -1). Reals
// differ between the stores: the INI file writes 8.00000000E+01, the registry 80.00000000000.
//
// Reading is all or nothing: blanks, tabs, vertical tabs, commas and semicolons separate numbers
// (a run of them counts as one), surplus numbers are ignored, and a value with too few numbers or
// with a number that does not read as one is refused. A refused value leaves the outputs as they
// were, so the caller can take it from elsewhere or keep the default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Decimal text of a 32-bit integer, minus sign when negative, nothing else.
std::string Settings_Int_Text(std::int32_t value);

// The low 8 bits of the value as a signed byte (200 and 255 give -56 and -1).
std::string Settings_Byte_Text(int value);

// The low 16 bits of the value as a signed 16-bit number (65535 gives -1).
std::string Settings_Half_Text(int value);

// A packed word as "low,high", each half a signed 16-bit number.
std::string Settings_Word_Text(std::int32_t word);

// n integers joined by commas.
std::string Settings_Int_List_Text(const std::int32_t* values, int n);

// n bytes joined by commas, each as Settings_Byte_Text.
template <class T>
requires(std::is_integral_v<T> && sizeof(T) == 1) std::string Settings_Byte_List_Text(const T* bytes, int n) {
    std::string text;
    for (int k = 0; k < n; ++k) {
        if (k > 0) text += ',';
        text += Settings_Byte_Text(bytes[k]);
    }
    return text;
}

// A real as the INI file keeps it: one digit before the point, eight after, a signed exponent of at
// least two digits (80.0 gives 8.00000000E+01, -0.001 gives -1.00000000E-03).
std::string Settings_INI_Real_Text(double value);

// A real as the registry keeps it: fixed point with eleven digits after the point (0.5 gives
// 0.50000000000, -0.001 gives -0.00100000000). Large values are written in full.
std::string Settings_Registry_Real_Text(double value);

// The word whose low half is the low 16 bits of low and whose high half is those of high.
std::int32_t Settings_Pack_Word(int low, int high);
// The halves of a packed word, each as a signed 16-bit number.
int Settings_Low_Half(std::int32_t word);
int Settings_High_Half(std::int32_t word);

// The first n tokens of the text (a zero character ends it); false when it has fewer.
bool Settings_Value_Tokens(std::string_view text, int n, std::vector<std::string_view>& tokens);

// The first token as a 32-bit integer.
bool Settings_Read_Int(std::string_view text, std::int32_t& value);

// The first n tokens as 32-bit integers.
bool Settings_Read_Ints(std::string_view text, std::int32_t* values, int n);

// The first token as a real, in fixed-point or exponent form; a value that is not finite is refused.
bool Settings_Read_Real(std::string_view text, double& value);

// A packed word from the first two tokens: the low 16 bits of the first as the low half, those of
// the second as the high half.
bool Settings_Read_Word(std::string_view text, std::int32_t& word);

// The first n tokens as bytes, each the low 8 bits of the integer read (-1 gives 255).
template <class T>
requires(std::is_integral_v<T> && sizeof(T) == 1) bool Settings_Read_Bytes(std::string_view text, T* bytes,
                                                                           int n) {
    if (n <= 0) return Settings_Read_Ints(text, nullptr, 0);
    std::vector<std::int32_t> values(static_cast<std::size_t>(n));
    if (!Settings_Read_Ints(text, values.data(), n)) return false;
    for (int k = 0; k < n; ++k) {
        bytes[k] = static_cast<T>(static_cast<std::uint8_t>(values[static_cast<std::size_t>(k)] & 0xFF));
    }
    return true;
}
