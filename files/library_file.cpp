#include "files/library_file.h"

#include "base/io_status.h"
#include "model/conditions/library_list.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <algorithm>
#include <cerrno>
#include <string>

std::string Library_Real_Field(double v) { return File_Format_Scientific(v, 14, 7); }

char Library_File_Mode(std::string_view mode) {
    const std::size_t n = mode.find_last_not_of(' ');
    mode = n == std::string_view::npos ? std::string_view() : mode.substr(0, n + 1);
    if (mode == "R") return 'R';
    if (mode == "W") return 'W';
    return 0;
}

bool Library_Path_Fits(std::string_view path, bool writing) {
    const std::string text = File_Path_Text(path);
    if (text.size() <= LIBRARY_PATH_MAX) return true;
    // Cutting the path would name another file: refuse it whole.
    Wait_Cursor_Scope wait;
    Set_Progress(PROGRESS_CLOSE);
    Show_IOSTAT_File_Error(text, ENAMETOOLONG, IO_Operation::Open,
                           writing ? IO_Purpose::Write : IO_Purpose::Read);
    return false;
}

bool Library_File_Write(const Library_File_Kind& kind, std::string_view path, const Library_Body& body) {
    if (!Library_Path_Fits(path, true)) return false;
    const File_Kind frame{kind.Word, kind.Routine, false, false};
    return File_Write(frame, path, [&kind, &body](std::ostream& unit, std::int32_t& row) {
        // The header lines are not rows of the content; a failure there is still a failure.
        std::int32_t header_row = 0;
        File_Line_Writer header(unit, header_row);
        const std::string stars(80, '*');
        if (!(header.Put_Text(stars) && header.Put_Text(kind.Title) && header.Put_Text(stars) &&
              header.Blank())) {
            row = -1;
            File_Illegal_Detail("The header lines could not be written.", false);
            return;
        }
        File_Line_Writer out(unit, row);
        body(out);
    });
}

void Library_Refuse_Other_Kind(std::string_view word, std::string_view title, bool empty, std::int32_t& row) {
    if (Library_Scan_Reading()) {
        row = 0; // a scan leaves it out of the list without a word
        return;
    }
    // Columns: English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
    static constexpr const char* EMPTY[5] = {"The file is empty.", "文件为空。", "檔案是空的。",
                                             "ファイルが空です。", "파일이 비어 있습니다."};
    static constexpr const char* OTHER[5] = {
        "The file is no %1 library: its second line is not \"%2\".",
        "该文件不是 %1 库文件：第二行不是“%2”。",
        "此檔案不是 %1 庫檔案：第二行不是「%2」。",
        "このファイルは %1 ライブラリではありません。2 行目が \"%2\" ではありません。",
        "이 파일은 %1 라이브러리가 아닙니다. 두 번째 줄이 \"%2\"이(가) 아닙니다.",
    };
    const int column = Language_Column(Language_Index);
    std::string text = empty ? EMPTY[column] : OTHER[column];
    if (!empty) {
        text.replace(text.find("%1"), 2, word);
        text.replace(text.find("%2"), 2, title);
    }
    File_Illegal_Detail(text);
    row = empty ? -1 : -2;
}

bool Library_Refuse_Missing_Section(const std::vector<std::string_view>& ends,
                                    const std::vector<std::string>& seen, std::int32_t at,
                                    std::int32_t& row) {
    const auto held = [&seen](std::string_view s) {
        return std::find(seen.begin(), seen.end(), s) != seen.end();
    };
    if (row < 0 || ends.empty() || std::any_of(ends.begin(), ends.end(), held)) return false;
    // Columns: English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
    static constexpr const char* ENDS[5] = {
        "The file ends before its \"%1\" section.", "文件在“%1”段之前结束。", "檔案在「%1」段之前結束。",
        "ファイルが \"%1\" セクションの前で終わっています。", "파일이 \"%1\" 섹션 앞에서 끝납니다."};
    std::string text = ENDS[Language_Column(Language_Index)];
    text.replace(text.find("%1"), 2, ends.front());
    File_Illegal_Detail(text);
    row = -at;
    return true;
}

File_Reader Library_File_Reader(const Library_File_Kind& kind, const std::function<void()>& clear,
                                const Library_Sections& sections, bool& recognised) {
    return [&kind, clear, sections, &recognised](std::istream& unit, std::int32_t& row) {
        clear();
        recognised = false;
        File_Keyword_Reader in(unit, row);
        std::string line;
        const bool empty = !in.Line(line);
        if (empty || !in.Line(line) || File_Keyword(line, kind.Title_Columns) != kind.Title)
            return Library_Refuse_Other_Kind(kind.Word, kind.Title, empty, row);
        recognised = true;
        std::vector<std::string> seen;
        in.Note_Keywords(&seen, LIBRARY_KEYWORD_COLUMNS);
        sections(in);
        // The reader has counted the line it found missing.
        Library_Refuse_Missing_Section(kind.Ends, seen, row, row);
    };
}
