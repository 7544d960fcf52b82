/*
 * Keeps named text values under registry-like keys in profile files, one section per key. Opening
 * for reading loads the whole hive into the key object, and queries work on that copy. Writing
 * gathers values in the key and touches the disk only in Registry_Close_Key, which loads the file
 * afresh, merges the values in and saves it. The area reader and writer sit on top of these
 * functions and add the fallback from user to machine hive and the log lines.
 */
#include "platform/registry_store.h"

#include <cstdlib>

#include "platform/folders.h"
#include "platform/log.h"

namespace {

// ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 sequences, are
// compared unchanged.
char Registry_Store_Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Same_Prefix(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t k = 0; k < prefix.size(); ++k) {
        if (Registry_Store_Lower(text[k]) != Registry_Store_Lower(prefix[k])) return false;
    }
    return true;
}

bool Registry_Store_Same_Name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Same_Prefix(a, b);
}

// The key exists when its own section or a section of one of its subkeys does.
bool Key_Exists(const Profile_File& hive, const std::string& path) {
    // The backslash keeps siblings apart: for the path A\B the section A\B\C counts and A\BC does
    // not.
    const std::string below = path + "\\";
    for (const std::string& section : hive.Section_Names()) {
        if (Registry_Store_Same_Name(section, path) || Same_Prefix(section, below)) return true;
    }
    return false;
}

std::string Machine_Config_Folder() {
    // The first absolute folder of $XDG_CONFIG_DIRS, as the XDG rules have it.
    if (const char* dirs = std::getenv("XDG_CONFIG_DIRS"); dirs && *dirs) {
        std::string_view list(dirs);
        // Empty and relative entries are passed over: "conf::/opt/xdg:/etc/xdg" yields /opt/xdg.
        // If no entry is absolute, the default below applies.
        while (!list.empty()) {
            std::size_t colon = list.find(':');
            std::string_view first = list.substr(0, colon);
            if (!first.empty() && first[0] == '/') return With_Trailing_Slash(std::string(first));
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
    }
    return "/etc/xdg/";
}

void Log_Failure(std::string_view call, std::string_view name) {
    Log_Write(std::string(call) + "(" + std::string(name) + ") /= ERROR_SUCCESS");
}

} // namespace

std::string Registry_Hive_Path(Registry_Hive hive) {
    std::string folder = hive == Registry_Hive::Current_User ? Settings_Folder()
                                                             : Machine_Config_Folder() + "TOVK/QUELM_2014/";
    return folder + std::string(REGISTRY_FILE_NAME);
}

std::string Registry_Key_Path(std::string_view area) {
    std::string path(REGISTRY_PROGRAM_KEY);
    if (!area.empty()) {
        path += '\\';
        path += area;
    }
    return path;
}

Registry_Key::Registry_Key(Registry_Key&& other) noexcept
    : open_(other.open_), writable_(other.writable_), created_(other.created_), path_(std::move(other.path_)),
      hive_(std::move(other.hive_)), pending_(std::move(other.pending_)) {
    // Marks the source closed, so that its destructor does not write the moved values a second
    // time.
    other.open_ = false;
}

Registry_Key& Registry_Key::operator=(Registry_Key&& other) noexcept {
    if (this != &other) {
        // Values still pending in the key being replaced go to the hive first; the result of that
        // write is not reported.
        Registry_Close_Key(*this);
        open_ = other.open_;
        writable_ = other.writable_;
        created_ = other.created_;
        path_ = std::move(other.path_);
        hive_ = std::move(other.hive_);
        pending_ = std::move(other.pending_);
        other.open_ = false;
    }
    return *this;
}

Registry_Key::~Registry_Key() { Registry_Close_Key(*this); }

bool Registry_Open_Key(Registry_Hive hive, std::string_view area, Registry_Key& key) {
    // Closing and resetting come before anything that can fail, so a false return leaves the
    // caller with a closed, empty key.
    Registry_Close_Key(key);
    key = Registry_Key();
    std::string path = Registry_Key_Path(area);
    Profile_File file;
    if (file.Load(Registry_Hive_Path(hive)) != Profile_Load_Status::Loaded) return false;
    if (!Key_Exists(file, path)) return false;
    key.open_ = true;
    key.path_ = std::move(path);
    key.hive_ = std::move(file);
    return true;
}

bool Registry_Query_Value(const Registry_Key& key, std::string_view name, std::string& text,
                          int buffer_size) {
    text.clear();
    // A key created for writing cannot be queried: it holds no copy of the hive, only the values
    // set through it.
    if (!key.open_ || key.writable_) return false;
    std::optional<std::string> raw = key.hive_.Find(key.path_, name);
    if (!raw) return false;
    std::string value;
    // Text without marks is taken as it stands. The size test below refuses a lone mark, which
    // would otherwise serve as both the opening and the closing one.
    if (!raw->empty() && raw->front() == '"') {
        // Written in quotation marks; without the closing one the line was cut short.
        if (raw->size() < 2 || raw->back() != '"') return false;
        // Only the outer marks go, so a text that holds marks itself comes back with them.
        value = raw->substr(1, raw->size() - 2);
    } else {
        value = std::move(*raw);
    }
    value = value.substr(0, value.find('\0'));
    // The added 1 is for the terminating zero: with a buffer of 1024, a text of 1023 bytes fits
    // and one of 1024 fails. The signed comparison also makes a zero or negative buffer size
    // refuse every text.
    if (static_cast<long long>(value.size()) + 1 > buffer_size) return false;
    text = std::move(value);
    return true;
}

bool Registry_Create_Key(Registry_Hive hive, std::string_view area, Registry_Key& key,
                         Registry_Disposition& disposition) {
    Registry_Close_Key(key);
    key = Registry_Key();
    if (hive != Registry_Hive::Current_User) return false;
    std::string path = Registry_Key_Path(area);
    Profile_File probe;
    if (!probe.Add_Section(path)) return false; // a path that cannot name a section
    // Loaded only to learn whether the key exists. It is not kept, because closing reads the hive
    // again.
    Profile_File file;
    Profile_Load_Status status = file.Load(Registry_Hive_Path(hive));
    if (status == Profile_Load_Status::Failed) return false;
    bool exists = status == Profile_Load_Status::Loaded && Key_Exists(file, path);
    disposition = exists ? Registry_Disposition::Opened_Existing_Key : Registry_Disposition::Created_New_Key;
    key.open_ = true;
    key.writable_ = true;
    key.created_ = !exists;
    key.path_ = std::move(path);
    return true;
}

bool Registry_Set_Value(Registry_Key& key, std::string_view name, std::string_view text) {
    if (!key.open_ || !key.writable_) return false;
    Profile_File probe;
    // Tries the name on a scratch profile, so that a bad name is refused now and cannot spoil the
    // write of all the other values at close.
    if (!probe.Set(key.path_, name, "")) return false;
    std::string value(text.substr(0, text.find('\0')));
    for (auto& [pending_name, pending_text] : key.pending_) {
        // Setting a name twice keeps one entry in its first place: Width, Height and then WIDTH
        // leave two entries, the first still spelt Width but with the newest text.
        if (Registry_Store_Same_Name(pending_name, name)) {
            pending_text = std::move(value);
            return true;
        }
    }
    key.pending_.emplace_back(std::string(name), std::move(value));
    return true;
}

bool Registry_Close_Key(Registry_Key& key, std::vector<std::string>* unwritten) {
    if (!key.open_) return true;
    // Cleared before any work, so that a second close, such as the destructor's after an explicit
    // one, returns at once.
    key.open_ = false;
    key.hive_ = Profile_File();
    // Nothing to write for a key opened for reading, or for an existing key in which no value was
    // set. A new key goes on even without values, so that its section gets into the file.
    if (!key.writable_ || (key.pending_.empty() && !key.created_)) return true;

    // Read the hive again so that keys written since this one was created are kept.
    const std::string file_path = Registry_Hive_Path(Registry_Hive::Current_User);
    Profile_File file;
    // From here a failure at any step skips the save, so the values reach the hive together or not
    // at all. That is why every pending name is reported below and not just the one that failed.
    bool ok = file.Load(file_path) != Profile_Load_Status::Failed && file.Add_Section(key.path_);
    for (const auto& [name, text] : key.pending_) {
        if (ok) ok = file.Set(key.path_, name, "\"" + text + "\"");
    }
    if (ok) ok = file.Save(file_path);
    if (!ok && unwritten) {
        for (const auto& entry : key.pending_) unwritten->push_back(entry.first);
    }
    key.pending_.clear();
    return ok;
}

Registry_Area_Reader::Registry_Area_Reader(std::string_view area) : area_(area) {
    if (!Registry_Open_Key(Registry_Hive::Current_User, area_, user_))
        Log_Write("RegOpenKeyEx /= ERROR_SUCCESS");
}

bool Registry_Area_Reader::Has_Key() {
    if (user_.Is_Open()) return true;
    Open_Machine();
    return machine_.Is_Open();
}

void Registry_Area_Reader::Open_Machine() {
    // One attempt per reader, whether or not it succeeds, so a missing machine key is logged once
    // and not again for each value.
    if (machine_tried_) return;
    machine_tried_ = true;
    if (!Registry_Open_Key(Registry_Hive::Local_Machine, area_, machine_))
        Log_Write("RegOpenKeyEx /= ERROR_SUCCESS");
}

Registry_Source Registry_Area_Reader::Read(std::string_view name, std::string& text,
                                           const Registry_Value_Check& check) {
    text.clear();
    std::string value;
    if (user_.Is_Open()) {
        // A failed query is logged and a value refused by its check is not; both go on to the
        // machine hive.
        if (!Registry_Query_Value(user_, name, value)) {
            Log_Failure("RegQueryValueEx", name);
        } else if (!check || check(value)) {
            text = std::move(value);
            return Registry_Source::Current_User;
        }
    }
    Open_Machine();
    if (machine_.Is_Open()) {
        if (!Registry_Query_Value(machine_, name, value)) {
            Log_Failure("RegQueryValueEx", name);
        } else if (!check || check(value)) {
            text = std::move(value);
            return Registry_Source::Local_Machine;
        }
    }
    return Registry_Source::None;
}

Registry_Area_Writer::Registry_Area_Writer(std::string_view area) {
    Registry_Disposition disposition{};
    if (!Registry_Create_Key(Registry_Hive::Current_User, area, key_, disposition)) {
        Log_Write("RegCreateKeyEx /= ERROR_SUCCESS");
    }
}

Registry_Area_Writer::~Registry_Area_Writer() { Close(); }

bool Registry_Area_Writer::Write(std::string_view name, std::string_view text) {
    if (!key_.Is_Open()) return false;
    if (Registry_Set_Value(key_, name, text)) return true;
    Log_Failure("RegSetValueEx", name);
    // Remembered here because a refused value never joins the key's pending ones, so closing the
    // key would report success without it.
    refused_ = true;
    return false;
}

bool Registry_Area_Writer::Close() {
    if (closed_) return result_;
    closed_ = true;
    // A key that could not be created makes Close answer false, even when no value was given.
    if (!key_.Is_Open()) return result_ = false;
    std::vector<std::string> unwritten;
    // The close stands first in the expression, so accepted values are still written when another
    // one was refused.
    result_ = Registry_Close_Key(key_, &unwritten) && !refused_;
    for (const std::string& name : unwritten) Log_Failure("RegSetValueEx", name);
    return result_;
}
