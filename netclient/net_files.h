// File and folder helpers of the library: the parts of a path, the checks that a name from the server
// or a folder text from the settings may become part of a path, folders made and held open below a
// folder that must not be left (every later name is made relative to the held folder, so nothing
// swapped in after the check can redirect it), and the temporary file through which every downloaded
// file is written, so that a failed transfer leaves nothing partial behind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The path up to and including its last '/', empty when it has none.
std::string Net_Folder_Of(std::string_view path);
// The path after its last '/'.
std::string Net_Name_Of(std::string_view path);
// From the last '.' to the end; the whole name when it has no '.'.
std::string Net_Extension(std::string_view name);
// ASCII letters in lower case, every other byte as it is.
std::string Net_Lower(std::string_view text);

// A name that may become one part of a path: 1 to 255 bytes, neither "." nor "..", no '/' or '\\'
// and no control character.
bool Net_Is_Safe_Name(std::string_view name);

// A folder text of the settings ("Input\", "a/b/") as a relative path with '/' separators: every part
// a safe name, not absolute. The text is used as it stands: a last part without a separator after it
// is made a folder and also starts the names of the files saved by it ("Input" gives "Inputa.dat").
// False for a text that would leave the case folder.
bool Net_Folder_Text(std::string_view text, std::string& relative);

// A folder held open, so that names made in it stay in it whatever is renamed or linked around it.
class Net_Folder {
public:
    Net_Folder() = default;
    explicit Net_Folder(int fd) : fd_(fd) {}
    ~Net_Folder();
    Net_Folder(Net_Folder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Net_Folder& operator=(Net_Folder&& other) noexcept;
    Net_Folder(const Net_Folder&) = delete;
    Net_Folder& operator=(const Net_Folder&) = delete;
    bool Is_Open() const { return fd_ >= 0; }
    int Fd() const { return fd_; }

private:
    int fd_ = -1;
};

// The caller's own folder (empty: the current one), as the caller named it.
Net_Folder Net_Open_Folder(const std::string& path);

// The folders an operation made itself, each as its name in its held parent, so that it can take
// them away again: Remove takes them in the reverse order of their making, each only while it is
// still an empty folder (what someone else put there, and every folder that was there before, stays).
class Net_Made_Folders {
public:
    void Add(const Net_Folder& parent, std::string name);
    void Remove();

private:
    struct Made {
        Net_Folder Parent;
        std::string Name;
    };
    std::vector<Made> made_;
};

enum class Net_Folder_Status {
    Made,     // every folder exists and is held
    Refused,  // a part on the way is a link or no folder
    Not_Made, // a folder could not be made (no right, no room)
};

// Makes and opens the folders of `relative` (parts separated by '/', each a safe name) one by one
// below `base`, each made with mkdirat and opened without following a link. A part that exists must
// be a real folder. Each folder made here is added to `record` when one is given.
Net_Folder_Status Net_Make_Folders_At(const Net_Folder& base, std::string_view relative, Net_Folder& made,
                                      Net_Made_Folders* record = nullptr);

// Whether something (file, folder or link) of that relative path exists below `base`, every folder
// on the way a real one; trailing '/' are ignored.
bool Net_Exists_At(const Net_Folder& base, std::string_view relative);

// Bytes the user may still write in the file system of `folder`; -1 when it cannot be told.
std::int64_t Net_Free_Space(const Net_Folder& folder);

// A new file of a random name in `folder` (which ends with '/' or is empty), or in a folder held
// open, opened without following links and buffered; removed again unless it was renamed by Commit.
class Net_Temp_File {
public:
    explicit Net_Temp_File(const std::string& folder, unsigned mode = 0644);
    explicit Net_Temp_File(const Net_Folder& folder, unsigned mode = 0644);
    ~Net_Temp_File();
    Net_Temp_File(const Net_Temp_File&) = delete;
    Net_Temp_File& operator=(const Net_Temp_File&) = delete;

    bool Is_Open() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    bool Write(const void* data, std::size_t size);
    // Writes what is buffered and closes the file.
    bool Close();
    // Closes the file and renames it over `path` (below the held folder when it was made in one).
    bool Commit(const std::string& path);
    // Closes and removes the file.
    void Discard();

private:
    void Open(unsigned mode);
    bool Flush();
    int folder_fd_; // AT_FDCWD for a folder given by its path
    std::string prefix_;
    std::string path_;
    int fd_ = -1;
    bool failed_ = false;
    std::vector<unsigned char> buffer_;
    std::size_t used_ = 0;
};
