// A private settings environment for tests: HOME, XDG_CONFIG_HOME and XDG_CONFIG_DIRS point into a
// fresh temporary folder while the object lives, and are put back (and the folder removed) after.
#pragma once

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/folders.h"

// The environment belongs to the whole process, so the object must be made before any code under
// test works out a settings path. Objects that are nested must end in reverse order, since each
// one restores what it found.
class Scoped_Settings_Env {
public:
    Scoped_Settings_Env() {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/quelm_settings_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        root_ = made ? std::string(made) + "/" : std::string();
        Save_And_Set("HOME", root_ + "home");
        Save_And_Set("XDG_CONFIG_HOME", root_ + "config");
        Save_And_Set("XDG_CONFIG_DIRS", root_ + "etc");
    }
    ~Scoped_Settings_Env() {
        for (const Saved& s : saved_) {
            // A variable that was not set is removed again rather than set to empty, as a program
            // can tell the two apart.
            if (s.Value) {
                ::setenv(s.Name.c_str(), s.Value->c_str(), 1);
            } else {
                ::unsetenv(s.Name.c_str());
            }
        }
        // root_ is empty when no folder was made, and then there is nothing to remove.
        if (!root_.empty()) std::system(("rm -rf '" + root_ + "'").c_str());
    }
    // A copy would restore the variables and delete the folder a second time, possibly while the
    // first object is still in use.
    Scoped_Settings_Env(const Scoped_Settings_Env&) = delete;
    Scoped_Settings_Env& operator=(const Scoped_Settings_Env&) = delete;

    const std::string& Root() const { return root_; }
    std::string Config_Home() const { return root_ + "config/"; }
    std::string Machine_Folder() const { return root_ + "etc/TOVK/QUELM_2014/"; }

    // Writes a file whole, creating its folder.
    static bool Write(const std::string& path, const std::string& text) {
        Make_Folders(path.substr(0, path.rfind('/')));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        return static_cast<bool>(out);
    }
    // Binary mode keeps CRLF as it is in the file. A file that cannot be opened gives an empty
    // string, just like an empty file.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    struct Saved {
        std::string Name;
        std::optional<std::string> Value;
    };
    void Save_And_Set(const char* name, const std::string& value) {
        // The old text is copied before setenv runs, because the pointer from getenv may not stay
        // valid after it.
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        ::setenv(name, value.c_str(), 1);
    }
    std::string root_;
    std::vector<Saved> saved_;
};
