// Files written whole or not at all: the text goes to a temporary file in the same folder, which is
// checked and then renamed over the old file. On any failure the old file stays as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Returns false (and leaves no temporary behind) when the file could not be written completely.
bool Write_File_Replacing(const std::string& path, std::string_view text);

// The same in two steps, for callers that must know whether the file can be written before they
// produce its text, and which step failed. The constructor opens the temporary file beside `path`
// (refused, with the errno, when the path is empty or a folder, or names a file the user may not
// write); Commit writes the text, flushes it to disk, closes the file and renames it over `path`.
// A file not committed is removed when the object goes.
class Replacing_File {
public:
    explicit Replacing_File(std::string path);
    ~Replacing_File();
    Replacing_File(const Replacing_File&) = delete;
    Replacing_File& operator=(const Replacing_File&) = delete;

    // 0 when the temporary file is open, else the errno of the failed open.
    int Open_Error() const { return open_error_; }

    // Appends a piece of the text to the temporary file, for texts too large to hold whole: 0, or the
    // errno of the failed write, which Commit then reports again without renaming anything.
    int Write(std::string_view chunk);

    // Writes the rest of the text; 0 on success, else the errno; `at_close` tells whether the close
    // failed (else a write, the flush or the rename did).
    int Commit(std::string_view text, bool& at_close);

private:
    std::string path_;
    std::string temp_;
    int fd_ = -1;
    int open_error_ = 0;
    int write_error_ = 0;
    unsigned mode_ = 0644;
};

// For tests only (the program never calls it): the step at which every replace from now on fails,
// with `error` as its errno (EIO for 0), until the step is set back to None. A write (each Write
// and the one of Commit) fails after half its text; every failure leaves the old file as it was and no
// temporary file behind, and reports as a real one would (a failed close with `at_close`).
enum class Replace_Step { None, Open, Write, Flush, Close, Rename };
void Replace_Fail_At(Replace_Step step, int error);

// Files that are replaced together or not at all (the members of one project). While a group is
// alive, Replacing_File::Commit writes, flushes and closes its temporary file but holds the rename:
// the group's Commit renames every held file over its target in the order they came; a group that
// ends without Commit removes its temporary files, so no old file has been touched. One group at a
// time (a second one made while one is alive joins nothing).
class Replacing_Group {
public:
    Replacing_Group();
    ~Replacing_Group();
    Replacing_Group(const Replacing_Group&) = delete;
    Replacing_Group& operator=(const Replacing_Group&) = delete;

    // Takes a complete temporary file that is to replace `path` at Commit. Without an active group
    // the rename happens at once: 0 or its errno.
    static int Hold(std::string temp, std::string path);

    // Renames every held file; 0, or the errno of the first rename that failed with its target in
    // `failed_path` (the files before it are in place, those after it are removed).
    int Commit(std::string& failed_path);

private:
    struct Held {
        std::string Temp;
        std::string Path;
    };
    std::vector<Held> held_;
    bool active_ = false;
};
