/*
 * Turns the text of an INI file into a list of lines, looks keys up in it, changes it and writes
 * it back. Load reads the bytes and hands them to Parse, which sorts each line with Parse_Line
 * into section, entry or other. Lookups and Set walk that one list in file order, so an entry
 * belongs to the nearest header above it. Text joins the list again for Save, taking untouched
 * lines from their raw form. The two free functions at the end load the file anew on each call and
 * keep nothing between calls.
 */
#include "platform/profile_file.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include "platform/folders.h"
#include "platform/safe_file.h"

namespace {

constexpr std::string_view BLANKS = " \t\v\f\r";
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(BLANKS);
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(BLANKS);
    return s.substr(b, e - b + 1);
}

// Folds ASCII letters only, whatever the locale; the bytes of other UTF-8 characters must match
// exactly.
char Profile_File_Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Same_Name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (Profile_File_Lower(a[k]) != Profile_File_Lower(b[k])) return false;
    }
    return true;
}

// The length 3 is given so that the zero character counts as one of the characters searched for;
// without it the set would end before the zero.
bool Has_Line_Break(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

bool Valid_Section_Name(std::string_view s) {
    return !s.empty() && Trim(s) == s && !Has_Line_Break(s) && s.find(']') == s.npos;
}

// A key starting with '[' or ';' would be read back as a header or a comment, and one with '='
// would be split at the wrong place.
bool Valid_Key_Name(std::string_view s) {
    return !s.empty() && Trim(s) == s && !Has_Line_Break(s) && s.find('=') == s.npos && s[0] != '[' &&
           s[0] != ';';
}

// A value as it may stand on one line: ended by a zero character, line ends turned into blanks.
std::string One_Line_Value(std::string_view value) {
    std::string v(value.substr(0, value.find('\0')));
    for (char& c : v) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return v;
}

// Empty for "b.ini" and "/b.ini", where Save has no folder to make; "a/b.ini" gives "a".
std::string Parent_Folder(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

} // namespace

Profile_File::Line Profile_File::Parse_Line(std::string_view raw) {
    Line line;
    line.Raw = std::string(raw);
    std::string_view t = Trim(raw);
    if (t.empty() || t[0] == ';') return line;
    if (t[0] == '[') {
        // A header that lost its closing bracket still opens its section, so the keys below it
        // never fall into the section before.
        std::string_view name = t.substr(1);
        // Text after the bracket is dropped from the name: "[ Main ] x" gives "Main".
        name = Trim(name.substr(0, name.find(']')));
        line.Kind = Line_Kind::Section;
        line.Name = std::string(name);
        return line;
    }
    std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return line;
    std::string_view key = Trim(t.substr(0, eq));
    if (key.empty()) return line;
    line.Kind = Line_Kind::Entry;
    line.Name = std::string(key);
    // Only the first '=' divides the line, so "a = b=c" gives the name "a" and the value "b=c".
    line.Value = std::string(Trim(t.substr(eq + 1)));
    return line;
}

void Profile_File::Parse(std::string_view text) {
    lines_.clear();
    if (text.substr(0, UTF8_BOM.size()) == UTF8_BOM) text.remove_prefix(UTF8_BOM.size());
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        lines_.push_back(Parse_Line(raw));
        // The last line may lack a line end. "a=1\nb=2" and "a=1\nb=2\n" both give two lines,
        // since the rest is empty after a final line end.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// The list is emptied first, so every status but Loaded leaves an object in which no key is found.
Profile_Load_Status Profile_File::Load(const std::string& path) {
    lines_.clear();
    struct stat st {};
    if (path.empty()) return Profile_Load_Status::Missing;
    // Only these two errors mean that no file is there. Others, such as a folder without access,
    // count as Failed, which keeps Profile_Write_String from writing.
    if (::stat(path.c_str(), &st) != 0) {
        return (errno == ENOENT || errno == ENOTDIR) ? Profile_Load_Status::Missing
                                                     : Profile_Load_Status::Failed;
    }
    if (!S_ISREG(st.st_mode)) return Profile_Load_Status::Failed;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return Profile_Load_Status::Failed;
    std::string text;
    char buf[8192];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    // fread gives 0 at the end and on an error alike. A partly read text is not parsed, as saving
    // it would lose the rest of the file.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return Profile_Load_Status::Failed;
    Parse(text);
    return Profile_Load_Status::Loaded;
}

int Profile_File::Find_Entry(std::string_view section, std::string_view key) const {
    bool in_section = false;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const Line& line = lines_[k];
        if (line.Kind == Line_Kind::Section) {
            // Decided anew at each header, so a later section of the same name is searched too,
            // and entries above the first header never match.
            in_section = Same_Name(line.Name, section);
        } else if (in_section && line.Kind == Line_Kind::Entry && Same_Name(line.Name, key)) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

std::optional<std::string> Profile_File::Find(std::string_view section, std::string_view key) const {
    int k = Find_Entry(section, key);
    if (k < 0) return std::nullopt;
    // Set stores a value with its outer blanks; trimming here gives the same answer before saving
    // as after reading the file again.
    return std::string(Trim(lines_[static_cast<std::size_t>(k)].Value));
}

std::optional<std::string> Profile_File::Get(std::string_view section, std::string_view key) const {
    std::optional<std::string> v = Find(section, key);
    // The size test keeps a lone quotation mark from counting as both ends of a pair.
    if (v && v->size() >= 2 && (v->front() == '"' || v->front() == '\'') && v->back() == v->front()) {
        *v = v->substr(1, v->size() - 2);
    }
    return v;
}

bool Profile_File::Has_Section(std::string_view section) const {
    for (const Line& line : lines_) {
        if (line.Kind == Line_Kind::Section && Same_Name(line.Name, section)) return true;
    }
    return false;
}

std::vector<std::string> Profile_File::Section_Names() const {
    std::vector<std::string> names;
    for (const Line& line : lines_) {
        if (line.Kind == Line_Kind::Section) names.push_back(line.Name);
    }
    return names;
}

bool Profile_File::Add_Section(std::string_view section) {
    if (!Valid_Section_Name(section)) return false;
    if (Has_Section(section)) return true;
    if (!lines_.empty() && !Trim(lines_.back().Raw).empty()) lines_.push_back(Line{});
    Line header;
    header.Kind = Line_Kind::Section;
    header.Name = std::string(section);
    header.Raw = "[" + header.Name + "]";
    lines_.push_back(std::move(header));
    return true;
}

bool Profile_File::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!Valid_Section_Name(section) || !Valid_Key_Name(key)) return false;
    std::string v = One_Line_Value(value);
    int k = Find_Entry(section, key);
    if (k >= 0) {
        Line& line = lines_[static_cast<std::size_t>(k)];
        line.Value = std::move(v);
        // Raw keeps the old text from here on; Text writes Name and Value instead. The key keeps
        // the file's spelling, but blanks around '=' go: "Key = 1" set to 2 becomes "Key=2".
        line.Edited = true;
        return true;
    }
    Line entry;
    entry.Kind = Line_Kind::Entry;
    entry.Name = std::string(key);
    entry.Value = std::move(v);
    entry.Edited = true;
    // After the last non-blank line of the first section of that name.
    std::size_t insert_at = lines_.size();
    bool found = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].Kind == Line_Kind::Section && Same_Name(lines_[i].Name, section)) {
            insert_at = i + 1;
            for (std::size_t j = i + 1; j < lines_.size() && lines_[j].Kind != Line_Kind::Section; ++j) {
                // An entry added by Set has an empty Raw, so Edited must be asked too, or the next
                // new key would land above it. Blank lines before the following header stay below
                // the new entry.
                if (!Trim(lines_[j].Raw).empty() || lines_[j].Edited) insert_at = j + 1;
            }
            found = true;
            break;
        }
    }
    if (!found) {
        Add_Section(section);
        // Taken again because Add_Section has appended the header, perhaps with a blank line
        // before it.
        insert_at = lines_.size();
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert_at), std::move(entry));
    return true;
}

std::string Profile_File::Text() const {
    std::string text;
    for (const Line& line : lines_) {
        if (line.Edited) {
            text += line.Name;
            text += '=';
            text += line.Value;
        } else {
            text += line.Raw;
        }
        text += "\r\n";
    }
    return text;
}

bool Profile_File::Save(const std::string& path) const {
    std::string folder = Parent_Folder(path);
    if (!folder.empty() && !Make_Folders(folder)) return false;
    return Write_File_Replacing(path, Text());
}

int Profile_Get_String(std::string_view section, std::string_view key, std::string_view default_text,
                       std::string& value, int size, const std::string& path) {
    value.clear();
    if (size <= 0) return 0;
    Profile_File file;
    // The status can be ignored: after a failed load nothing is found and the default is used.
    file.Load(path);
    std::optional<std::string> found = file.Get(section, key);
    std::string_view text = found ? std::string_view(*found) : default_text;
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    // Steps back while the first byte cut off is a UTF-8 continuation byte. With size 5, "abcé" (5
    // bytes) starts at n = 4, inside the "é", and ends at 3, giving "abc".
    if (n < text.size()) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    value.assign(text.substr(0, n));
    return static_cast<int>(n);
}

bool Profile_Write_String(std::string_view section, std::string_view key, std::string_view value,
                          const std::string& path) {
    Profile_File file;
    // Missing goes on: Set builds the section in an empty list and Save creates the file.
    if (file.Load(path) == Profile_Load_Status::Failed) return false;
    if (!file.Set(section, key, value)) return false;
    return file.Save(path);
}
