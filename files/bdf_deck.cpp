/*
 * Flattens a deck and the files it includes into one list of line views, and maps a line of that
 * list back to the row it came from. BDF_Build_Deck sets up a Builder, whose Add walks one text
 * and calls itself for the text of an INCLUDE; a refusal at any depth ends the whole build.
 * Main-file lines view the caller's text and included lines view the deck's Texts, so both must
 * outlive the use of Lines. BDF_Deck_Row searches the runs recorded by Add.
 */
#include "files/bdf_deck.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace {

namespace fs = std::filesystem;

bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\0'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Calls take(line) for every line of text, without its line end.
template <class F> void For_Each_Line(std::string_view text, F&& take) {
    std::size_t p = 0;
    while (p < text.size()) {
        const void* hit = std::memchr(text.data() + p, '\n', text.size() - p);
        const std::size_t e =
            hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : text.size();
        std::size_t end = e;
        // The test against p keeps an empty line from looking at the character before its own
        // start.
        if (end > p && text[end - 1] == '\r') --end;
        if (!take(text.substr(p, end - p))) return;
        // A final line end adds no empty line: "a\n" gives one line, "a\n\nb" gives three.
        p = e + 1;
    }
}

// Whether line is an INCLUDE statement: "INCLUDE" in any case, then a blank, a quote or nothing.
bool Is_Include(std::string_view line) {
    static constexpr std::string_view WORD = "INCLUDE";
    if (line.size() < WORD.size()) return false;
    for (std::size_t i = 0; i < WORD.size(); ++i)
        if (Upper(line[i]) != WORD[i]) return false;
    return line.size() == WORD.size() || Is_Blank(line[WORD.size()]) || line[WORD.size()] == '\'';
}

// The file name of an INCLUDE statement: in single quotes, or the one word after INCLUDE (up to a
// comment). Empty when the statement holds no name or its quote is not closed.
std::string Include_Name(std::string_view line) {
    // Needs a line that passed Is_Include: 7 is the length of INCLUDE, and substr throws on a
    // shorter line.
    std::string_view rest = line.substr(7);
    std::size_t b = 0;
    while (b < rest.size() && Is_Blank(rest[b])) ++b;
    rest.remove_prefix(b);
    if (!rest.empty() && rest[0] == '\'') {
        // A "$" inside the quotes belongs to the name; whatever follows the closing quote is
        // ignored.
        const std::size_t close = rest.find('\'', 1);
        if (close == std::string_view::npos) return {};
        return std::string(rest.substr(1, close - 1));
    }
    rest = rest.substr(0, rest.find('$'));
    while (!rest.empty() && Is_Blank(rest.back())) rest.remove_suffix(1);
    return std::string(rest);
}

// A plain file name in the deck's folder: no path, no way out of the folder.
bool Plain_Name(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    // Where char is signed, bytes from 0x80 up (UTF-8 names) are negative and would count as
    // control characters without the cast.
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || c == ':' || (static_cast<unsigned char>(c) < 0x20) || c == 0x7f;
    });
}

struct Builder {
    BDF_Deck& D;
    std::string& Detail;
    fs::path Folder;
    std::set<fs::path> Seen; // every file read so far, the main file included
    // Set at ENDDATA in any file; it stops the walk of every enclosing file without being a
    // refusal.
    bool Ended = false;
    std::int32_t Fail_Row = 0;

    void Start_Run(int file, std::int32_t row, std::int32_t main_row) {
        // A run starts at the next line to be added, so it may stay empty: an INCLUDE on main row
        // 1 leaves two runs with First 1, and the later one is the one that counts.
        D.Runs.push_back({static_cast<std::int32_t>(D.Lines.size()) + 1, file, row, main_row});
    }

    bool Refuse(std::int32_t main_row, std::string text) {
        Fail_Row = main_row;
        Detail = std::move(text);
        return false;
    }

    // Reads the file an INCLUDE statement names into D.Texts; false with the refusal.
    bool Read_Include(const std::string& name, std::int32_t main_row, bool from_file) {
        const std::string quoted = "\"" + name + "\"";
        if (!from_file)
            return Refuse(main_row,
                          "INCLUDE file " + quoted + " cannot be followed: the text comes from no file");
        if (!Plain_Name(name))
            return Refuse(main_row,
                          "INCLUDE file " + quoted + " is not a plain file name in the folder of the deck");
        const fs::path path = Folder / name;
        std::error_code ec;
        const fs::file_status st = fs::status(path, ec);
        if (!fs::exists(st)) return Refuse(main_row, "INCLUDE file " + quoted + " is missing");
        if (!fs::is_regular_file(st)) return Refuse(main_row, "INCLUDE file " + quoted + " is not a file");
        const fs::path real = fs::weakly_canonical(path, ec);
        // Entries are never removed, so a file enters once and the recursion must end. The
        // canonical path makes different spellings of one file compare equal; if it cannot be
        // formed, the plain path stands in.
        if (!Seen.insert(ec ? path : real).second)
            return Refuse(main_row,
                          "INCLUDE file " + quoted +
                              " is included a second time (an INCLUDE cycle, or a repeated INCLUDE)");
        std::ifstream in(path, std::ios::binary);
        std::string text;
        char buf[65536];
        // The last, partly filled read sets the fail bit but still delivers gcount characters,
        // which must be kept.
        while (in && (in.read(buf, sizeof buf) || in.gcount() > 0))
            text.append(buf, static_cast<std::size_t>(in.gcount()));
        // A file that did not open skips the loop without reaching its end, so it is refused here
        // too.
        if (in.bad() || !in.eof()) return Refuse(main_row, "INCLUDE file " + quoted + " cannot be read");
        // The deque leaves its elements in place as nested includes add more. In a vector, growth
        // could move short strings and leave the views in Lines dangling.
        D.Texts.push_back(std::move(text));
        D.Files.push_back(name);
        return true;
    }

    // Adds the lines of one file (0 the main file) to the deck; false with the refusal.
    bool Add(std::string_view text, int file, std::int32_t main_row, bool from_file) {
        Start_Run(file, 1, file == 0 ? 1 : main_row);
        std::int32_t row = 0;
        bool ok = true;
        For_Each_Line(text, [&](std::string_view line) {
            ++row;
            // Rows inside an included file, however deeply nested, are reported as the main-file
            // row of the outermost INCLUDE.
            const std::int32_t stands_for = file == 0 ? row : main_row;
            const char c = line.empty() ? ' ' : Upper(line[0]);
            if (c == 'I' && Is_Include(line)) {
                const std::string name = Include_Name(line);
                if (name.empty()) {
                    ok = Refuse(stands_for, "INCLUDE statement without a file name");
                    return false;
                }
                if (!Read_Include(name, stands_for, from_file) ||
                    !Add(D.Texts.back(), static_cast<int>(D.Files.size()), stands_for, from_file)) {
                    ok = false;
                    return false;
                }
                // ok stays true: the deck is complete, only the rest of this file is dropped.
                if (Ended) return false;
                // The INCLUDE line itself is not a deck line, so this file goes on at the row
                // after it.
                Start_Run(file, row + 1, file == 0 ? row + 1 : main_row);
                return true;
            }
            if (c == 'E' && BDF_Name_Of(line).View() == "ENDDATA") {
                Ended = true;
                return false;
            }
            D.Lines.push_back(line);
            return true;
        });
        return ok;
    }
};

} // namespace

BDF_Lines BDF_Split_Lines(std::string_view text) {
    BDF_Lines lines;
    lines.reserve(text.size() / 40 + 1);
    For_Each_Line(text, [&](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

bool BDF_Free_Field(std::string_view line) {
    const std::size_t comma = line.find(',');
    // Without a "$" find gives npos, the largest value, so any comma counts.
    return comma != std::string_view::npos && comma < line.find('$');
}

BDF_Card_Name BDF_Name_Of(std::string_view line) {
    BDF_Card_Name n;
    n.Free = BDF_Free_Field(line);
    std::string_view name =
        n.Free ? line.substr(0, line.find(',')) : line.substr(0, std::min<std::size_t>(8, line.size()));
    name = name.substr(0, name.find('\t'));
    while (!name.empty() && Is_Blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && Is_Blank(name.back())) name.remove_suffix(1);
    // Tested after trimming, so that "grid*   " gives GRID with Large set.
    if (!name.empty() && name.back() == '*') {
        n.Large = true;
        name.remove_suffix(1);
    }
    // A free-field name can be longer than 8; the cut keeps it within Text and leaves the closing
    // zero.
    if (name.size() > 8) name = name.substr(0, 8);
    for (char c : name) n.Text[n.Size++] = Upper(c);
    return n;
}

std::int32_t BDF_Build_Deck(std::string_view text, std::string_view path, BDF_Deck& deck,
                            std::string& detail) {
    deck = BDF_Deck();
    deck.Lines.reserve(text.size() / 40 + 1);
    Builder b{deck, detail, {}, {}, false, 0};
    const bool from_file = !path.empty();
    if (from_file) {
        const fs::path main(std::string{path});
        b.Folder = main.parent_path();
        std::error_code ec;
        const fs::path real = fs::weakly_canonical(main, ec);
        // The main file counts as read, so an INCLUDE of it is refused as a cycle.
        b.Seen.insert(ec ? main : real);
    }
    if (!b.Add(text, 0, 1, from_file)) {
        if (b.Fail_Row != 0) return -b.Fail_Row;
    }
    return static_cast<std::int32_t>(deck.Lines.size());
}

std::int32_t BDF_Deck_Row(const BDF_Deck& deck, std::int32_t line, std::string& where) {
    where.clear();
    const std::int32_t n = static_cast<std::int32_t>(deck.Lines.size());
    const bool beyond = line > n;
    if (beyond) line = n;
    if (line < 1 || deck.Runs.empty()) return 1;
    // The last run that starts at or before the line.
    auto it = std::upper_bound(deck.Runs.begin(), deck.Runs.end(), line,
                               [](std::int32_t l, const BDF_Deck::Run& r) { return l < r.First; });
    // The first run has First 1 and line is at least 1 here, so a run before it always exists.
    const BDF_Deck::Run& run = *std::prev(it);
    const std::int32_t row = run.Row + (line - run.First);
    if (run.File == 0) return beyond ? row + 1 : row;
    where = "row " + std::to_string(row) + " of the INCLUDE file \"" +
            deck.Files[static_cast<std::size_t>(run.File - 1)] + "\"";
    return run.Main_Row;
}
