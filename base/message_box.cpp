/*
 * Fills the shared message record and hands it to the platform hook. Text enters through
 * MsgBox_Set_Text, which fits it to the field and ends it with a zero; both show functions read it
 * back with MsgBox_Text_Of, and one of them also replaces malformed bytes. The record is global
 * and has no lock, and showing a box resets nothing: text, style and owner stay until the next
 * caller overwrites them.
 */
#include "base/message_box.h"

#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <cstring>

MsgBox_Record MsgBox;
Window_Key Shell_Frame_Handle = 0;

namespace {

// Valid UTF-8 stays as it is; every byte of an invalid sequence becomes U+FFFD.
std::string Valid_UTF8(std::string_view s) {
    static const char replacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(s.size());
    std::size_t p = 0;
    while (p < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[p]);
        std::size_t n = 0;
        char32_t cp = 0, min = 0;
        if (c < 0x80) {
            n = 1;
            cp = c;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
            cp = c & 0x1F;
            min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            cp = c & 0x0F;
            min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            cp = c & 0x07;
            min = 0x10000;
        }
        // n is still 0 for bytes that cannot start a character: stray continuation bytes, C0, C1
        // and F5 upward.
        bool ok = n > 0 && p + n <= s.size();
        for (std::size_t k = 1; ok && k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[p + k]);
            ok = (d & 0xC0) == 0x80;
            cp = (cp << 6) | (d & 0x3F);
        }
        // min rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates and values
        // past 10FFFF also fail.
        if (ok && n > 1) ok = cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (ok) {
            out.append(s.substr(p, n));
            p += n;
        } else {
            out += replacement;
            // Step one byte only, so that a good character after a broken lead survives: E2 41
            // gives U+FFFD, then A.
            ++p;
        }
    }
    return out;
}

} // namespace

void Init_MsgBox(bool online_edition) {
    MsgBox_Set_Text(MsgBox.Text, "");
    MsgBox_Set_Text(MsgBox.Caption, online_edition ? CAPTION_ONLINE_EDITION : CAPTION_OFFLINE_EDITION);
    MsgBox.Style = 0;
    // Copies the handle's present value; a later change of Shell_Frame_Handle does not reach the
    // record by itself.
    MsgBox.hWnd = Shell_Frame_Handle;
}

namespace {

bool UTF8_Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A text longer than `most` bytes with its longest line (a name, as a rule) shortened in the middle
// so that the whole fits; when that line cannot give enough, the text as it stands.
std::string Shortened_In_Middle(std::string_view text, std::size_t most) {
    static constexpr std::string_view Mark = "\xE2\x80\xA6"; // …
    constexpr std::size_t Kept_Each_Side = 8;
    std::size_t start = 0, length = 0;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        if (end - at > length) start = at, length = end - at;
        at = end + 1;
    }
    // Needs text.size() > most, or the unsigned difference wraps. For 300 bytes and a limit of
    // 260, drop is 43: 43 bytes go and the 3-byte mark comes in, giving 260.
    const std::size_t drop = text.size() - most + Mark.size();
    if (length < drop + 2 * Kept_Each_Side) return std::string(text);
    std::size_t from = start + (length - drop) / 2, to = from + drop;
    while (from > start && UTF8_Continuation(text[from])) --from;
    while (to < start + length && UTF8_Continuation(text[to])) ++to;
    std::string out(text.substr(0, from));
    out += Mark;
    out += text.substr(to);
    return out;
}

} // namespace

void MsgBox_Set_Text(Fixed_Text<261>& field, std::string_view text) {
    // Declared out here because text becomes a view of it and is read until the copy below.
    std::string shortened;
    if (text.size() > 260) {
        // The box shows what the field holds; the log keeps the whole message.
        Log_Write("Message box: " + std::string(text));
        shortened = Shortened_In_Middle(text, 260);
        text = shortened;
    }
    std::size_t n = std::min<std::size_t>(text.size(), 260);
    // text[n] is the first byte left out; if it continues a character, back up to that character's
    // lead byte.
    if (n < text.size()) {
        while (n > 0 && UTF8_Continuation(text[n])) --n;
    }
    std::memcpy(field.C, text.data(), n);
    field.C[n] = '\0';
    std::memset(field.C + n + 1, ' ', 261 - n - 1);
}

std::string MsgBox_Text_Of(const Fixed_Text<261>& field) {
    const void* zero = std::memchr(field.C, '\0', sizeof field.C);
    if (zero) return std::string(field.C, static_cast<const char*>(zero));
    return std::string(field.View());
}

int Show_Message_Box(const MsgBox_Record& msg) {
    return Hook_Message_Box(MsgBox_Text_Of(msg.Text), MsgBox_Text_Of(msg.Caption),
                            static_cast<unsigned>(msg.Style), msg.hWnd);
}

int Show_Message_Box_UTF8(const MsgBox_Record& msg) {
    // A replacement takes three bytes for one, so the result may outgrow the field; it goes into a
    // new string.
    return Hook_Message_Box(Valid_UTF8(MsgBox_Text_Of(msg.Text)), Valid_UTF8(MsgBox_Text_Of(msg.Caption)),
                            static_cast<unsigned>(msg.Style), msg.hWnd);
}

MsgBox_Owned_By::MsgBox_Owned_By(Window_Key owner) { MsgBox.hWnd = owner; }

MsgBox_Owned_By::~MsgBox_Owned_By() { MsgBox.hWnd = Shell_Frame_Handle; }
