// The program's registry: keys, subkeys and named text values below "SOFTWARE\TOVK\QUELM_2014",
// kept in two text files of the private-profile kind, one section per key (its full path) and one
// line per value:
//   user hive     $XDG_CONFIG_HOME/TOVK/QUELM_2014/registry.ini (XDG_CONFIG_HOME defaults to ~/.config)
//   machine hive  <first folder of $XDG_CONFIG_DIRS, default /etc/xdg>/TOVK/QUELM_2014/registry.ini
// The machine hive is only read: settings are written to the user's hive alone. Values are written
// in double quotation marks so that a text keeps its blanks; a value whose closing mark was lost is
// damaged and reads as absent. Every write replaces the hive file whole, so a failed write leaves
// the old file.
//
// Two levels: open keys with value queries and sets, shaped like the system's registry calls and
// writing nothing to the log; and the area reader and writer, which apply the store's rules (a value
// is taken from the user's key, else from the machine's, one value at a time) and write the store's
// failure lines to the program log.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/profile_file.h"

enum class Registry_Hive { Current_User, Local_Machine };

enum class Registry_Disposition { Created_New_Key, Opened_Existing_Key };

// Where a value read through the area reader came from; None means from neither hive.
enum class Registry_Source { None, Current_User, Local_Machine };

// The program's key; areas are its subkeys.
constexpr std::string_view REGISTRY_PROGRAM_KEY = "SOFTWARE\\TOVK\\QUELM_2014";
constexpr std::string_view REGISTRY_FILE_NAME = "registry.ini";
// The readers' value buffer in bytes: a value whose text and terminating zero do not fit fails.
constexpr int REGISTRY_VALUE_BUFFER = 1024;

// The file that holds a hive.
std::string Registry_Hive_Path(Registry_Hive hive);

// "SOFTWARE\TOVK\QUELM_2014\" followed by the area (the program key itself for an empty area).
std::string Registry_Key_Path(std::string_view area);

// An open key. A key opened for reading holds the hive as it was read; a key created for writing
// holds the values set through it until it is closed, when they are written to the hive in one go.
// A key still open when the object ends is closed then.
class Registry_Key {
public:
    Registry_Key() = default;
    Registry_Key(const Registry_Key&) = delete;
    Registry_Key& operator=(const Registry_Key&) = delete;
    Registry_Key(Registry_Key&& other) noexcept;
    Registry_Key& operator=(Registry_Key&& other) noexcept;
    ~Registry_Key();

    bool Is_Open() const { return open_; }

private:
    friend bool Registry_Open_Key(Registry_Hive, std::string_view, Registry_Key&);
    friend bool Registry_Query_Value(const Registry_Key&, std::string_view, std::string&, int);
    friend bool Registry_Create_Key(Registry_Hive, std::string_view, Registry_Key&, Registry_Disposition&);
    friend bool Registry_Set_Value(Registry_Key&, std::string_view, std::string_view);
    friend bool Registry_Close_Key(Registry_Key&, std::vector<std::string>*);

    bool open_ = false;
    bool writable_ = false;
    bool created_ = false;
    std::string path_;                                         // the key's full path
    Profile_File hive_;                                        // for reading: the hive as read
    std::vector<std::pair<std::string, std::string>> pending_; // for writing: values set, in order
};

// Opens an existing key of the hive for reading. False when the hive file is missing or unreadable
// or the key is not in it. A key exists when it was created, with or without values, or when one
// of its subkeys exists.
bool Registry_Open_Key(Registry_Hive hive, std::string_view area, Registry_Key& key);

// The text of a value of a key open for reading, up to its first zero character. False when the key
// is not open, the value is absent or damaged, or the text and its zero need more than buffer_size
// bytes; text is then empty.
bool Registry_Query_Value(const Registry_Key& key, std::string_view name, std::string& text,
                          int buffer_size = REGISTRY_VALUE_BUFFER);

// Creates or opens a key of the user's hive for writing and says which of the two it did. False
// for the machine hive, which is read-only, and when the user's hive file exists but cannot be read
// (it is never written over then).
bool Registry_Create_Key(Registry_Hive hive, std::string_view area, Registry_Key& key,
                         Registry_Disposition& disposition);

// Sets a value of a key created for writing; the text ends at a zero character. Written to the hive
// when the key is closed. False when the key is not open for writing or the name cannot be stored
// (empty, or holding '=' or a line end).
bool Registry_Set_Value(Registry_Key& key, std::string_view name, std::string_view text);

// Closes the key. For a key created for writing, the hive is read again and written whole with the
// key and the values set through it; false when that write failed, and then the names of the values
// that were not stored are added to *unwritten. Closing a closed key does nothing and returns true.
bool Registry_Close_Key(Registry_Key& key, std::vector<std::string>* unwritten = nullptr);

// Decides whether a value's text can be used, and usually converts and stores it as it does so;
// a check that refuses a text must leave its fields as they were.
using Registry_Value_Check = std::function<bool(std::string_view text)>;

// Reads the values of one area, each from the user's key when it holds the value and the value
// passes its check, else from the machine's key on the same terms. Writes to the program log
// "RegOpenKeyEx /= ERROR_SUCCESS" for a key that does not open (the user's at once, the machine's
// when first needed) and "RegQueryValueEx(<name>) /= ERROR_SUCCESS" for each failed query.
class Registry_Area_Reader {
public:
    explicit Registry_Area_Reader(std::string_view area);

    // The hive whose value was taken, or None; text is the value taken (empty for None). Without a
    // check every value that the query returns is taken.
    Registry_Source Read(std::string_view name, std::string& text, const Registry_Value_Check& check = {});

    // True when the area's key opens in either hive (the machine's is opened, and logged when it
    // does not open, only when the user's did not).
    bool Has_Key();

private:
    void Open_Machine();

    std::string area_;
    Registry_Key user_;
    Registry_Key machine_;
    bool machine_tried_ = false;
};

// Writes the values of one area to the user's key, all in one write of the hive when it is closed
// (at the latest when the writer ends). Writes to the program log "RegCreateKeyEx /= ERROR_SUCCESS"
// when the key cannot be created, and "RegSetValueEx(<name>) /= ERROR_SUCCESS" for each value given
// to the open key that could not be stored.
class Registry_Area_Writer {
public:
    explicit Registry_Area_Writer(std::string_view area);
    ~Registry_Area_Writer();
    Registry_Area_Writer(const Registry_Area_Writer&) = delete;
    Registry_Area_Writer& operator=(const Registry_Area_Writer&) = delete;

    bool Is_Open() const { return key_.Is_Open(); }
    // False (and nothing is stored) when the key is not open or the name is refused.
    bool Write(std::string_view name, std::string_view text);
    // Writes the hive; true when every value given was stored. Later calls return the same answer.
    bool Close();

private:
    Registry_Key key_;
    bool closed_ = false;
    bool result_ = false;
    bool refused_ = false;
};
