// The file steps of a conversation: the upload of a starting case's files and the download of a
// case's files, sorted into folders of the case folder by their extensions.
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "netclient/net_engine.h"
#include "netclient/net_files.h"
#include "netclient/net_texts.h"

namespace {

// Progress goes to the dialog once the bytes since the last report pass this.
constexpr std::int32_t Report_Lump = 100000;
constexpr std::size_t Upload_Read_Size = 256 * 1024;

struct File_Info {
    std::int64_t size = 0;
    std::string folder; // up to and including the last '/'
    std::string name;
};

class Progress_Counter {
public:
    explicit Progress_Counter(VisualInterface& sink) : sink_(sink) {}
    void Add(std::int32_t bytes) {
        counter_ += bytes;
        if (counter_ > Report_Lump) {
            sink_.AddTransferred(counter_);
            counter_ = 0;
        }
    }
    void Finish() { sink_.AddTransferred(counter_); }

private:
    VisualInterface& sink_;
    std::int32_t counter_ = 0;
};

bool Cancelled(const VisualInterface& sink) { return sink.running.load() == 0; }

bool SendFile(Job_Step& step, const File_Info& file) {
    const int fd = ::open((file.folder + file.name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    unsigned char header[FILE_TRANSFER_HEADER_SIZE];
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              Build_File_Header(file.name, st.st_size, header) &&
              step.Connection.Send_Record(header, FILE_TRANSFER_HEADER_SIZE);
    std::vector<unsigned char> buffer(Upload_Read_Size);
    Progress_Counter progress(step.Sink);
    std::int64_t left = ok ? st.st_size : 0;
    while (ok && left > 0) {
        const ssize_t n = ::read(fd, buffer.data(),
                                 static_cast<std::size_t>(std::min<std::int64_t>(left, Upload_Read_Size)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false; // the file shrank under us
            break;
        }
        // The chunks of what was read go out together; a cancel seen after a chunk sends it as the
        // last one.
        std::size_t take = 0;
        bool cancelled = false;
        for (std::size_t at = 0; at < static_cast<std::size_t>(n); at += VEQ_NET_UPLOAD_CHUNK) {
            const auto chunk = static_cast<std::int32_t>(
                std::min<std::size_t>(VEQ_NET_UPLOAD_CHUNK, static_cast<std::size_t>(n) - at));
            take = at + static_cast<std::size_t>(chunk);
            if (Cancelled(step.Sink)) {
                cancelled = true;
                break;
            }
            progress.Add(chunk);
        }
        ok = step.Connection.Send_Chunks(buffer.data(), take, VEQ_NET_UPLOAD_CHUNK) && !cancelled;
        left -= n;
    }
    ::close(fd);
    ok = ok && step.Connection.Flush();
    if (ok) progress.Finish();
    return ok;
}

// Receives one file's header and content into a temporary file of the held folder, renamed to
// `name` in it once all of it has arrived. The header must name the file and size its record
// announced.
bool ReceiveFile(Job_Step& step, const Net_Folder& folder, const std::string& name_in_folder,
                 const std::string& record_name, std::int64_t record_size) {
    unsigned char header[FILE_TRANSFER_HEADER_SIZE];
    std::string name;
    std::int64_t size = 0;
    if (!step.Connection.Receive_Record(header, FILE_TRANSFER_HEADER_SIZE) ||
        !Parse_File_Header(header, name, size) || name != record_name || size != record_size) {
        return false;
    }
    Net_Temp_File file(folder);
    if (!file.Is_Open()) return false;
    Progress_Counter progress(step.Sink);
    std::int64_t left = size;
    while (left > 0) {
        const unsigned char* data = nullptr;
        std::int32_t n = 0;
        if (!step.Connection.Receive_Content(left, data, n) ||
            !file.Write(data, static_cast<std::size_t>(n)) || Cancelled(step.Sink)) {
            return false;
        }
        left -= n;
        progress.Add(n);
    }
    if (!file.Commit(name_in_folder)) return false;
    progress.Finish();
    return true;
}

bool In_List(const std::vector<std::string>& list, const std::string& extension) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& item) { return Net_Lower(item) == extension; });
}

} // namespace

bool SendInputFiles(Job_Step& step) {
    const Job_Request& job = step.Job;
    Net_Connection::Transfer_Scope transfer(step.Connection);
    unsigned char header[UPLOAD_HEADER_SIZE];
    const bool built =
        Build_Upload_Header(job.User.UserID, job.CaseName, static_cast<std::int32_t>(job.First_List.size()),
                            static_cast<std::int32_t>(job.Second_List.size()), header);
    step.Sink.SetTotal(job.Total);
    if (!built || !step.Connection.Send_Record(header, UPLOAD_HEADER_SIZE)) {
        step.Sink.ShowError(Net_Text(1014));
        return false;
    }
    // Every file is looked up before the first one is sent.
    std::vector<File_Info> files;
    for (const std::vector<std::string>* list : {&job.First_List, &job.Second_List}) {
        for (const std::string& path : *list) {
            struct stat st {};
            if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
                step.Sink.ShowError(path + " " + Net_Text(1015));
                return false;
            }
            files.push_back({st.st_size, Net_Folder_Of(path), Net_Name_Of(path)});
        }
    }
    for (const File_Info& file : files) {
        step.Sink.BeginFile(file.name, file.size);
        if (!SendFile(step, file)) {
            step.Sink.ShowError(file.folder + file.name + " " + Net_Text(1016));
            return false;
        }
    }
    return step.Connection.Flush();
}

namespace {

// Where the files of one extension list go: a folder held open below the case folder and the text
// that starts their names (a folder text without a separator after its last part).
struct Download_Place {
    bool Usable = false;
    bool Not_Made = false; // its folder could not be made: the files meant for it fail as the folder
    Net_Folder Folder;
    std::string Relative; // the folder text as a relative path, shown in messages
    std::string Prefix;
};

// Makes the place of a folder text: false when a folder on the way is a link or no folder. The
// folders made are added to `made`.
bool Make_Place(const Net_Folder& case_folder, bool text_ok, const std::string& relative,
                Download_Place& place, Net_Made_Folders& made_folders) {
    place.Usable = false;
    if (!text_ok) return true; // a text that would leave the case folder takes no file
    const std::size_t slash = relative.rfind('/');
    const std::string folder_part =
        slash == std::string::npos ? std::string() : relative.substr(0, slash + 1);
    place.Relative = relative;
    place.Prefix = relative.substr(folder_part.size());
    Net_Folder made;
    Net_Folder_Status status = Net_Make_Folders_At(case_folder, relative, made, &made_folders);
    if (status == Net_Folder_Status::Refused) return false;
    // The last part is made a folder as well, though files only start their names with it.
    if (!place.Prefix.empty() && status == Net_Folder_Status::Made) {
        made = Net_Folder();
        status = Net_Make_Folders_At(case_folder, folder_part, made, &made_folders);
        if (status == Net_Folder_Status::Refused) return false;
    }
    place.Folder = std::move(made);
    place.Usable = place.Folder.Is_Open();
    place.Not_Made = status == Net_Folder_Status::Not_Made;
    return true;
}

// A failure of the download's files: its message, unless the user cancelled, who is told once, by
// the step's failure.
void Download_Failed(Job_Step& step, const std::string& text) {
    if (!Cancelled(step.Sink)) step.Sink.ShowError(text);
}

} // namespace

bool ReceiveCaseFiles(Job_Step& step) {
    const Job_Request& job = step.Job;
    const Net_Settings& settings = step.Settings;
    Net_Connection::Transfer_Scope transfer(step.Connection);
    unsigned char header[DOWNLOAD_HEADER_SIZE];
    std::int32_t count = 0;
    std::int64_t total = 0;
    // Every name of the download is made relative to the caller's folder held open here.
    const Net_Folder download = Net_Open_Folder(job.Folder);
    const std::string case_path = job.Folder + job.CaseName;
    const std::int64_t free_space = Net_Free_Space(download);
    if (!step.Connection.Receive_Record(header, DOWNLOAD_HEADER_SIZE) ||
        !Parse_Download_Header(header, count, total) || (free_space >= 0 && total > free_space)) {
        Download_Failed(step, Net_Text(1045));
        return false;
    }
    step.Sink.SetTotal(total);

    // The case folder; one that cannot be made fails the first file meant for it, while a link or a
    // file in its place (or in a subfolder's) refuses the whole download, which then takes away the
    // folders it made.
    const std::string case_folder_path = case_path + "/";
    Net_Made_Folders made;
    Net_Folder case_folder;
    const Net_Folder_Status case_status =
        download.Is_Open() ? Net_Make_Folders_At(download, job.CaseName, case_folder, &made)
                           : Net_Folder_Status::Refused;
    if (case_status == Net_Folder_Status::Refused) {
        made.Remove();
        step.Sink.ShowError(case_folder_path + " " + Net_Text(1023));
        return false;
    }
    std::string first, second, third;
    const bool first_ok = Net_Folder_Text(settings.File_Path, first);
    const bool second_ok = Net_Folder_Text(settings.File_Path2, second);
    const bool third_ok = Net_Folder_Text(settings.File_Path3, third);
    // A case downloaded before keeps its input files and project: this one goes beside them.
    std::string project = "Project.isp";
    if (first_ok && Net_Exists_At(case_folder, first)) {
        first = "DownLoadInput/";
        project = "Project_DownLoad.isp";
    }
    Download_Place places[3];
    const std::string* texts[3] = {&first, &second, &third};
    const bool oks[3] = {first_ok, second_ok, third_ok};
    for (int k = 0; k < 3; ++k) {
        if (case_folder.Is_Open() && !Make_Place(case_folder, oks[k], *texts[k], places[k], made)) {
            made.Remove();
            step.Sink.ShowError(case_folder_path + *texts[k] + " " + Net_Text(1023));
            return false;
        }
    }

    std::int64_t announced = 0;
    for (std::int32_t k = 0; k < count; ++k) {
        unsigned char record[FILE_RECORD_SIZE];
        std::int64_t size = 0;
        std::string name;
        if (!step.Connection.Receive_Record(record, FILE_RECORD_SIZE) ||
            !Parse_File_Record(record, size, name) || size > total - announced) {
            Download_Failed(step, Net_Text(1046));
            return false;
        }
        announced += size;
        step.Sink.BeginFile(name, size);
        const Net_Folder* folder = &case_folder;
        std::string shown = case_folder_path;
        std::string target = name;
        // A folder that could not be made is what fails the file, and the message says so.
        bool folder_not_made = case_status == Net_Folder_Status::Not_Made;
        bool placed = Net_Is_Safe_Name(name) && case_folder.Is_Open();
        const std::string extension = Net_Lower(Net_Extension(name));
        if (placed && extension == ".isp") {
            target = project;
        } else if (placed) {
            // The later list wins when an extension is in several.
            const Download_Place* place = nullptr;
            if (In_List(settings.Ext_List, extension)) place = &places[0];
            if (In_List(settings.Ext_List2, extension)) place = &places[1];
            if (In_List(settings.Ext_List3, extension)) place = &places[2];
            if (place != nullptr) {
                folder = &place->Folder;
                shown += place->Relative;
                target = place->Prefix + name;
                placed = place->Usable && Net_Is_Safe_Name(target);
                folder_not_made = place->Not_Made;
            }
        }
        if (folder_not_made) {
            Download_Failed(step, shown + " " + Net_Text(1023));
            return false;
        }
        if (!placed || !ReceiveFile(step, *folder, target, name, size)) {
            Download_Failed(step, shown + name + " " + Net_Text(1047));
            return false;
        }
    }
    return true;
}
