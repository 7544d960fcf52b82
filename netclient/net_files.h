// File and folder helpers of the library: the parts of a path, the checks that a name from the server
// or a folder text from the settings may become part of a path, folders made below a folder that must
// not be left, and the temporary file through which every downloaded file is written, so that a failed
// transfer leaves nothing partial behind.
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

// Whether something (file, folder or link) of that path exists; trailing '/' are ignored.
bool Net_Exists(const std::string& path);

// Creates the folders of `relative` (parts separated by '/', each a safe name) one by one after
// `base`, which is used as it stands and not created. A part that exists must be a folder, not a
// link. True when every folder exists afterwards.
bool Net_Make_Folders_Below(const std::string& base, std::string_view relative);

// Bytes the user may still write in the file system of `folder`; -1 when it cannot be told.
std::int64_t Net_Free_Space(const std::string& folder);

// A new file of a random name in `folder` (which ends with '/' or is empty), opened without
// following links and buffered; removed again unless it was renamed by Commit.
class Net_Temp_File {
public:
    explicit Net_Temp_File(const std::string& folder, unsigned mode = 0644);
    ~Net_Temp_File();
    Net_Temp_File(const Net_Temp_File&) = delete;
    Net_Temp_File& operator=(const Net_Temp_File&) = delete;

    bool Is_Open() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    bool Write(const void* data, std::size_t size);
    // Writes what is buffered and closes the file.
    bool Close();
    // Closes the file and renames it over `path`.
    bool Commit(const std::string& path);
    // Closes and removes the file.
    void Discard();

private:
    bool Flush();
    std::string path_;
    int fd_ = -1;
    bool failed_ = false;
    std::vector<unsigned char> buffer_;
    std::size_t used_ = 0;
};
