// Private-profile (INI) files: sections in square brackets, one key=value line per key. Section and
// key names match without regard to case; where a name occurs twice the first match wins; a key
// that is absent gives the caller's default. The whole file is read into memory and written back
// whole through a temporary file, so a failed write leaves the old file as it was. Lines that are
// neither a section, a key nor a comment are kept as they stand and otherwise ignored, so a damaged
// line costs only its own value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Profile_Load_Status {
    Loaded,  // the file was read
    Missing, // there is no file: every key is absent
    Failed,  // the file exists but could not be read: every key is absent and it must not be written over
};

class Profile_File {
public:
    // Reads the whole file, replacing what the object held. Line ends may be CR LF or LF; a UTF-8
    // byte-order mark at the start is skipped.
    Profile_Load_Status Load(const std::string& path);

    // Takes the file's text from memory, as Load does from a file.
    void Parse(std::string_view text);

    // The value of the key as it stands in the file, blanks around it removed; nothing when the key
    // is absent. Sections of the same name are searched in file order.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // The value as the private-profile reader returns it: as Find, with a pair of single or double
    // quotation marks around the whole value removed.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // True when a section of this name exists (it may be empty).
    bool Has_Section(std::string_view section) const;

    // The names of the sections in file order, duplicates included.
    std::vector<std::string> Section_Names() const;

    // Sets the key to the value: the first line of the key is replaced, else the key is added at the
    // end of the first section of that name, else the section is added at the end of the file. Line
    // ends inside the value become blanks, and a zero character ends it, so a value can never add
    // lines to the file. False (nothing changed) when a name could not be written as one: an empty
    // key, a key with '=' or blanks at either end, or a name holding a line end or a bracket that
    // would close the section.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // Adds an empty section at the end of the file unless one of that name exists; false for a name
    // that Set refuses.
    bool Add_Section(std::string_view section);

    // The file's text: every line as read (or as set), each ended by CR LF.
    std::string Text() const;

    // Writes the text whole over the file, creating its folder when needed; false when the file
    // could not be written (the old file then stays as it was).
    bool Save(const std::string& path) const;

private:
    enum class Line_Kind { Other, Section, Entry };
    struct Line {
        Line_Kind Kind = Line_Kind::Other;
        std::string Raw;   // the line as read, without its line end
        std::string Name;  // section or key name
        std::string Value; // an entry's value, trimmed
        bool Edited = false;
    };
    std::vector<Line> lines_;

    static Line Parse_Line(std::string_view raw);
    // Index of the key's line, or -1; searches every section of that name in order.
    int Find_Entry(std::string_view section, std::string_view key) const;
};

// The value of the key in the file, else the default, cut to at most size - 1 bytes without
// splitting a UTF-8 character; returns the length of the text given back. A missing or unreadable
// file gives the default. A size of 0 or less gives an empty text and 0.
int Profile_Get_String(std::string_view section, std::string_view key, std::string_view default_text,
                       std::string& value, int size, const std::string& path);

// Reads the file, sets the key (as Profile_File::Set) and writes the file whole. False when the
// names are refused, when an existing file could not be read (it is then left alone) or when the
// write failed.
bool Profile_Write_String(std::string_view section, std::string_view key, std::string_view value,
                          const std::string& path);
