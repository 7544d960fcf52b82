#include "files/formatted_file.h"

#include "base/io_status.h"
#include "base/message_box.h"
#include "files/file_lines.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <sstream>

namespace {

constexpr unsigned STYLE_ERROR = MB_TASKMODAL | MB_ICONERROR; // 8208

std::string_view Up_To_Nul(std::string_view text) {
    std::size_t n = text.find('\0');
    return n == std::string_view::npos ? text : text.substr(0, n);
}

// The error box through the shared message request: its text and style are set, its caption kept.
void Show_Error_Text(const std::string& text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(STYLE_ERROR);
    // A long path may make the text longer than the shared record holds; the box shows it whole.
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), STYLE_ERROR);
}

// What the reader of the read in progress said about its refusal (File_Illegal_Detail).
struct Illegal_Detail {
    std::string Text;
    bool Row_Known = true;
} Detail;

// Columns: English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Field_Text_Row {
    const char* Text[5];
};

// %1 the item, %2 the field, %3 what was expected, %4 what was found.
constexpr Field_Text_Row FIELD_TEXT = {{"%1, %2: expected %3", "%1，%2：应为%3", "%1，%2：應為%3",
                                        "%1、%2：%3 が必要です", "%1, %2: %3이(가) 필요합니다"}};
constexpr Field_Text_Row FIELD_FOUND_TEXT = {
    {"%1, %2: expected %3, found \"%4\"", "%1，%2：应为%3，读到“%4”", "%1，%2：應為%3，讀到「%4」",
     "%1、%2：%3 が必要ですが \"%4\" でした", "%1, %2: %3이(가) 필요하지만 \"%4\"입니다"}};

// The same without the item, for a field that lies in none.
constexpr Field_Text_Row FIELD_TEXT_NO_ITEM = {
    {"%2: expected %3", "%2：应为%3", "%2：應為%3", "%2：%3 が必要です", "%2: %3이(가) 필요합니다"}};
constexpr Field_Text_Row FIELD_FOUND_TEXT_NO_ITEM = {
    {"%2: expected %3, found \"%4\"", "%2：应为%3，读到“%4”", "%2：應為%3，讀到「%4」",
     "%2：%3 が必要ですが \"%4\" でした", "%2: %3이(가) 필요하지만 \"%4\"입니다"}};

constexpr Field_Text_Row EXPECT_TEXTS[FILE_EXPECT_COUNT] = {
    {{"an integer", "整数", "整數", "整数", "정수"}},
    {{"a positive integer", "正整数", "正整數", "正の整数", "양의 정수"}},
    {{"a positive integer up to %1", "不大于 %1 的正整数", "不大於 %1 的正整數", "%1 以下の正の整数",
      "%1 이하의 양의 정수"}},
    {{"a number", "数值", "數值", "数値", "숫자"}},
    {{"a finite number", "有限数值", "有限數值", "有限の数値", "유한한 숫자"}},
    {{"an integer from %1 to %2", "%1 到 %2 之间的整数", "%1 到 %2 之間的整數", "%1 から %2 までの整数",
      "%1부터 %2까지의 정수"}},
};

constexpr Field_Text_Row LINE_TOO_LONG_TEXT = {{"The line is longer than 260 characters",
                                                "该行超过 260 个字符", "該行超過 260 個字元",
                                                "行が 260 文字を超えています", "줄이 260자를 넘습니다"}};

std::string_view In_Language(const Field_Text_Row& row) {
    const char* text = row.Text[Language_Column(Language_Index)];
    return text ? text : row.Text[0];
}

// Replaces each "%k" (k = 1 .. the number of arguments) once, left to right, in one pass, so that an
// argument holding "%2" stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            static_cast<std::size_t>(pattern[i + 1] - '0') <= arguments.size()) {
            out += *(arguments.begin() + (pattern[i + 1] - '1'));
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// What a file holds, for a message: at most 40 characters (cut at a character boundary), control
// characters as "?".
std::string Found_Text(std::string_view found) {
    constexpr std::size_t MAX_CHARS = 40;
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(found[i]);
        const bool starts = (c & 0xC0) != 0x80;
        if (starts && ++chars > MAX_CHARS) {
            out += "...";
            break;
        }
        out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
    }
    return out;
}

void Report_Bad_Row(const File_Kind& kind, std::string_view path, std::int32_t row) {
    if (row == FILE_ROW_NEWER_VERSION) {
        Set_Progress(PROGRESS_CLOSE);
        File_Refuse_Newer(kind.Word);
        return;
    }
    if (!kind.Routine.empty())
        Log_Write(" Error at Column(" + std::string(kind.Routine) + ") " + std::to_string(row));
    Set_Progress(PROGRESS_CLOSE);
    Show_Error_Text(File_Illegal_Message(kind, path, row, Detail.Text, Detail.Row_Known));
}

// A file that could not be opened, read or written: the box names it and says why in words.
void Report_Status(const std::string& path, int error_number, IO_Operation operation, IO_Purpose purpose) {
    Set_Progress(PROGRESS_CLOSE);
    Show_IOSTAT_File_Error(path, error_number, operation, purpose);
}

// Reads the whole file; true, or false with the errno and the operation that failed.
bool Read_Whole_File(const std::string& path, std::string& text, int& error, IO_Operation& operation) {
    errno = 0;
    operation = IO_Operation::Open;
    std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!f) {
        error = path.empty() ? ENOENT : errno;
        return false;
    }
    char buf[65536];
    bool ok = true;
    for (;;) {
        std::size_t n = std::fread(buf, 1, sizeof buf, f);
        text.append(buf, n);
        if (n < sizeof buf) {
            if (std::ferror(f)) {
                error = errno;
                operation = IO_Operation::Read;
                ok = false;
            }
            break;
        }
    }
    std::fclose(f);
    return ok;
}

} // namespace

std::string File_Path_Text(std::string_view path) {
    std::string_view p = Up_To_Nul(path);
    std::size_t n = p.find_last_not_of(' ');
    return n == std::string_view::npos ? std::string() : std::string(p.substr(0, n + 1));
}

std::string File_Illegal_Text(const File_Kind& kind, std::string_view path, std::int32_t row) {
    const long long at = row < 0 ? -static_cast<long long>(row) : row;
    std::string text = "severe : ";
    text += kind.Word;
    text += kind.Library ? " Library is illegal" : " file is illegal";
    text += "\r\r";
    text += "file : ";
    text += Up_To_Nul(path);
    text += "\r\r";
    text += "Check on " + std::to_string(at) + " row";
    return text;
}

std::string File_Illegal_Message(const File_Kind& kind, std::string_view path, std::int32_t row,
                                 std::string_view detail, bool row_known) {
    std::string text = File_Illegal_Text(kind, path, row);
    if (detail.empty()) return text;
    if (row_known)
        text += "\r\r";
    else
        text.erase(text.rfind("\r\r") + 2); // the row line goes
    text += detail;
    return text;
}

std::string File_Expect_Text(File_Expect_Id id, std::string_view argument, std::string_view second) {
    if (id < 0 || id >= FILE_EXPECT_COUNT) return {};
    return Fill(In_Language(EXPECT_TEXTS[id]), {argument, second});
}

std::string File_Line_Too_Long_Text() { return std::string(In_Language(LINE_TOO_LONG_TEXT)); }

std::string File_Field_Text(std::string_view item, std::string_view field, std::string_view expected,
                            std::string_view found) {
    const bool whole = !item.empty();
    if (found.empty())
        return Fill(In_Language(whole ? FIELD_TEXT : FIELD_TEXT_NO_ITEM), {item, field, expected});
    const std::string shown = Found_Text(found);
    return Fill(In_Language(whole ? FIELD_FOUND_TEXT : FIELD_FOUND_TEXT_NO_ITEM),
                {item, field, expected, shown});
}

void File_Illegal_Field(std::string_view item, std::string_view field, std::string_view expected,
                        std::string_view found) {
    File_Illegal_Detail(File_Field_Text(item, field, expected, found));
}

std::int64_t File_Items_Left(std::istream& unit) {
    if (!unit.good()) return unit.eof() ? 0 : FILE_MAX_ITEMS;
    const std::istream::pos_type here = unit.tellg();
    if (here == std::istream::pos_type(-1)) return FILE_MAX_ITEMS;
    unit.seekg(0, std::ios::end);
    const std::istream::pos_type end = unit.tellg();
    unit.clear();
    unit.seekg(here);
    if (end == std::istream::pos_type(-1) || end < here) return FILE_MAX_ITEMS;
    return std::min<std::int64_t>(FILE_MAX_ITEMS, static_cast<std::int64_t>(end - here));
}

void File_Refuse_Newer(std::string_view word) {
    Show_Error_Text(std::string(word) + " is HIGHER than current version");
}

void File_Illegal_Detail(std::string_view text, bool row_known) { Detail = {std::string(text), row_known}; }

bool File_Read(const File_Kind& kind, std::string_view path, const File_Reader& reader) {
    Wait_Cursor_Scope wait;
    Detail = {};
    std::string text;
    const std::string file_path = File_Path_Text(path);
    int error = 0;
    IO_Operation failed = IO_Operation::Open;
    if (!Read_Whole_File(file_path, text, error, failed)) {
        Report_Status(file_path, error, failed, IO_Purpose::Read);
        return false;
    }
    if (kind.Progress) Set_Progress(999, std::string(kind.Word) + " Reading...");
    std::int32_t row = 0;
    std::istringstream unit(std::move(text));
    try {
        reader(unit, row);
    } catch (...) {
        // An internal check stopped the reader: the caller's entry point reports it.
        Set_Progress(PROGRESS_CLOSE);
        throw;
    }
    if (row < 0) {
        Report_Bad_Row(kind, path, row);
        return false;
    }
    Set_Progress(PROGRESS_CLOSE);
    return true;
}

bool File_Write(const File_Kind& kind, std::string_view path, const File_Writer& writer) {
    Wait_Cursor_Scope wait;
    const std::string file_path = File_Path_Text(path);
    Replacing_File file(file_path);
    if (file.Open_Error() != 0) {
        Report_Status(file_path, file.Open_Error(), IO_Operation::Open, IO_Purpose::Write);
        return false;
    }
    if (kind.Progress) Set_Progress(999, std::string(kind.Word) + " Writting...");
    Detail = {};
    std::int32_t row = 0;
    std::ostringstream unit;
    try {
        writer(unit, row);
    } catch (...) {
        Set_Progress(PROGRESS_CLOSE);
        throw;
    }
    if (row < 0) {
        Report_Bad_Row(kind, path, row);
        return false;
    }
    // Every line is in memory; now the temporary file takes it and replaces the old file.
    bool at_close = false;
    if (int error = file.Commit(unit.view(), at_close); error != 0) {
        const IO_Operation failed = at_close ? IO_Operation::Close : IO_Operation::Write;
        if (!kind.Routine.empty())
            Log_Write(" Error at Column(" + std::string(kind.Routine) + ") status " +
                      std::to_string(IOSTAT_From_Errno(error, failed)));
        Report_Status(file_path, error, failed, IO_Purpose::Write);
        return false;
    }
    Set_Progress(PROGRESS_CLOSE);
    return true;
}

void Show_Path_Too_Long(const std::string& name) {
    MsgBox_Set_Text(
        MsgBox.Text,
        "severe : The filepath exceeds 260 characters.Please shorten the path / file name.\r\rfile : " +
            name + "\r");
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}

bool File_Open(const File_Kind& kind, std::string_view path, std::string_view mode, const File_Reader& reader,
               const File_Writer& writer) {
    std::size_t n = mode.find_last_not_of(' ');
    mode = n == std::string_view::npos ? std::string_view() : mode.substr(0, n + 1);
    if (kind.Path_Field && (mode == "R" || mode == "W")) {
        const std::string file_path = File_Path_Text(path);
        if (file_path.size() > FILE_PATH_MAX_LENGTH) {
            Wait_Cursor_Scope wait;
            Show_Path_Too_Long(file_path);
            return false;
        }
    }
    if (mode == "R") return File_Read(kind, path, reader);
    if (mode == "W") return File_Write(kind, path, writer);
    Wait_Cursor_Scope wait;
    return false;
}
