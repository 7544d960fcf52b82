#include "files/stl_file.h"

#include "base/io_status.h"
#include "base/message_box.h"
#include "base/parallel_parts.h"
#include "files/formatted_file.h"
#include "files/stl_read.h"
#include "files/stl_texts.h"
#include "files/stl_write.h"
#include "mesh/stl_compact.h"
#include "mesh/stl_orient.h"
#include "mesh/stl_outline.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr unsigned STL_FILE_STYLE_ERROR = MB_TASKMODAL | MB_ICONERROR; // 8208
constexpr File_Kind STL_KIND{"STL", "", false, false};

// A file that cannot be read twice (a pipe) is taken whole into memory; the memory comes from the
// system already mapped in, which costs far less than faulting a new heap buffer in page by page.
class File_Bytes {
public:
    File_Bytes() = default;
    ~File_Bytes() { Release(); }
    File_Bytes(const File_Bytes&) = delete;
    File_Bytes& operator=(const File_Bytes&) = delete;

    std::string_view View() const { return std::string_view(data_, size_); }
    void Release() {
        if (data_ != nullptr) ::munmap(data_, map_size_);
        data_ = nullptr;
        map_size_ = 0;
        size_ = 0;
    }
    // Room for n bytes (the old contents go); nullptr when there is none.
    char* Room(std::size_t n) {
        Release();
        void* p =
            ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p == MAP_FAILED) return nullptr;
        data_ = static_cast<char*>(p);
        map_size_ = n;
        return data_;
    }
    void Set_Size(std::size_t n) { size_ = n; }
    void Swap(File_Bytes& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(map_size_, other.map_size_);
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t map_size_ = 0;
};

// 0, or the status code of the failed read: the rest of the open file fd into bytes.
int Read_Whole(int fd, File_Bytes& bytes) {
    std::size_t capacity = std::size_t(1) << 20;
    std::size_t size = 0;
    char* data = bytes.Room(capacity);
    int code = 0;
    while (data != nullptr) {
        const ssize_t n = ::read(fd, data + size, capacity - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            code = IOSTAT_From_Errno(errno, IO_Operation::Read);
            break;
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
        if (size == capacity) {
            File_Bytes grown;
            char* more = grown.Room(2 * capacity);
            if (more != nullptr) std::memcpy(more, data, size);
            bytes.Swap(grown);
            data = more;
            capacity *= 2;
        }
    }
    if (data == nullptr && code == 0) code = IOSTAT_From_Errno(ENOMEM, IO_Operation::Read);
    bytes.Set_Size(code == 0 ? size : 0);
    return code;
}

// An STL file open for the reading passes: a regular file is read in pieces, anything else whole.
class STL_Input {
public:
    STL_Input() = default;
    ~STL_Input() {
        if (fd_ >= 0) ::close(fd_);
    }
    STL_Input(const STL_Input&) = delete;
    STL_Input& operator=(const STL_Input&) = delete;

    // 0, or the status code of the failed open or read.
    int Open(const std::string& path) {
        errno = 0;
        fd_ = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) return IOSTAT_From_Errno(path.empty() ? ENOENT : errno, IO_Operation::Open);
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode))
            return IOSTAT_From_Errno(S_ISDIR(st.st_mode) ? EISDIR : errno, IO_Operation::Open);
        if (S_ISREG(st.st_mode)) {
            stream_.emplace(fd_, static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0)));
            return 0;
        }
        const int code = Read_Whole(fd_, bytes_);
        if (code == 0) stream_.emplace(bytes_.View());
        return code;
    }
    STL_Stream& Stream() { return *stream_; }

private:
    int fd_ = -1;
    File_Bytes bytes_;
    std::optional<STL_Stream> stream_;
};

void Stl_File_Report_Status(int code) {
    Set_Progress(PROGRESS_CLOSE);
    Show_IOSTAT_Error(code);
}

// The malformed-file box for a negative row counter, with what was wrong at that row (`detail`)
// after the row line.
void Report_Illegal(std::string_view path, std::int32_t row, std::string_view detail) {
    Set_Progress(PROGRESS_CLOSE);
    std::string text = File_Illegal_Text(STL_KIND, path, row);
    if (!detail.empty()) text.append("\r\r").append(detail);
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(STL_FILE_STYLE_ERROR);
    // A long path may make the text longer than the shared record holds; the box shows it whole.
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), STL_FILE_STYLE_ERROR);
}

} // namespace

void STL_Percent::Show(std::int64_t done) {
    if (total_ <= 0) return;
    const int p = static_cast<int>(std::min<std::int64_t>(100 * done / total_, 100));
    // Code 0 would reopen the dialog: the first items of a list show nothing.
    if (p == shown_ || p <= 0) return;
    shown_ = p;
    Set_Progress(p);
}

void STL_Range(STL_Model& model) {
    float* r = model.Range;
    const int n = model.V3.nXYZ;
    if (n == 0) {
        std::fill(r, r + 6, 0.0f);
        return;
    }
    r[0] = r[2] = r[4] = 3.4028235e38f;
    r[1] = r[3] = r[5] = -3.4028235e38f;
    const float* xyz = model.V3.XYZ.Data();
    const std::int32_t* type = model.V3.Type.Data();
    // The bounds of each run of vertices on the threads, then of the runs in their order: a bound
    // keeps the first of equal values met (0 before -0 or after it, as the walk over all vertices
    // meets them), so the range is the same on any thread count.
    const int runs = Parallel_Run_Count(n, 65536);
    std::vector<float> bounds(6 * static_cast<std::size_t>(runs));
    Parallel_Parts(runs, [&](int q) {
        float b[6];
        std::copy_n(r, 6, b);
        for (std::int64_t i = Parallel_Run_Begin(n, runs, q), e = Parallel_Run_Begin(n, runs, q + 1); i < e;
             ++i) {
            if (type[i] <= 0) continue;
            for (int j = 0; j < 3; ++j) {
                const float v = xyz[3 * i + j];
                b[2 * j] = std::min(b[2 * j], v);
                b[2 * j + 1] = std::max(b[2 * j + 1], v);
            }
        }
        std::copy_n(b, 6, bounds.data() + 6 * static_cast<std::size_t>(q));
    });
    STL_Percent percent(n);
    for (int q = 0; q < runs; ++q) {
        const float* b = bounds.data() + 6 * static_cast<std::size_t>(q);
        for (int j = 0; j < 3; ++j) {
            r[2 * j] = std::min(r[2 * j], b[2 * j]);
            r[2 * j + 1] = std::max(r[2 * j + 1], b[2 * j + 1]);
        }
        percent.Show(Parallel_Run_Begin(n, runs, q + 1));
    }
    if (r[0] > r[1] + 2.9802322e-05f) std::fill(r, r + 6, 0.0f);
}

void STL_Volume(STL_Model& model) {
    // Summed in double precision: the terms of a body far from the origin cancel each other, and a
    // single-precision sum over many triangles could come out with the wrong sign. The terms of a
    // block of triangles are worked out on the threads and summed in triangle order, so that the sum
    // does not depend on the thread count; one block's terms are held at a time.
    const int n = model.T3.nFace;
    const float* xyz = model.V3.XYZ.Data();
    const std::int32_t* face = model.T3.Face.Data();
    const std::int32_t* type = model.T3.Type.Data();
    STL_Percent percent(n);
    constexpr int BLOCK = 65536;
    std::vector<double> term(static_cast<std::size_t>(std::clamp(n, 0, BLOCK)));
    double v = 0.0;
    for (int from = 0; from < n; from += BLOCK) {
        const int count = std::min(BLOCK, n - from);
        Parallel_Runs(count, 16384, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t i = b; i < e; ++i) {
                const std::int64_t f = from + i;
                if (type[f] <= 0) {
                    term[static_cast<std::size_t>(i)] = 0.0;
                    continue;
                }
                const float* a = xyz + 3 * (face[3 * f] - 1);
                const float* p = xyz + 3 * (face[3 * f + 1] - 1);
                const float* c = xyz + 3 * (face[3 * f + 2] - 1);
                const double cx = double(a[1]) * p[2] - double(a[2]) * p[1];
                const double cy = double(a[2]) * p[0] - double(a[0]) * p[2];
                const double cz = double(a[0]) * p[1] - double(a[1]) * p[0];
                term[static_cast<std::size_t>(i)] = cx * c[0] + cy * c[1] + cz * c[2];
            }
        });
        for (int i = 0; i < count; ++i)
            if (type[from + i] > 0) v += term[static_cast<std::size_t>(i)];
        percent.Show(from + count);
    }
    percent.Show(n);
    model.Volume = v / 6.0;
}

bool STL_Read_Models(std::string_view path, STL_Corners corners) {
    STL_Input input;
    if (int code = input.Open(File_Path_Text(path)); code != 0) {
        Stl_File_Report_Status(code);
        STL_Clear(STL);
        return false;
    }
    STL_Stream& file = input.Stream();
    // A read that fails part way is reported as the failed read it is, not as a malformed file.
    auto read_failed = [&] {
        if (file.Error() == 0) return false;
        Stl_File_Report_Status(IOSTAT_From_Errno(file.Error(), IO_Operation::Read));
        STL_Clear(STL);
        return true;
    };

    STL.Mode = STL_Detect_Mode(file);
    Log_Label("STL.Mode", STL.Mode);
    if (read_failed()) return false;

    std::int32_t row = 0;
    Set_Progress(999, "STL File Aanlyzing...");
    if (STL.Mode == 1)
        STL_Count_Ascii(file, row, corners);
    else
        STL_Count_Binary(file, row, corners);
    Set_Progress(PROGRESS_CLOSE);
    if (read_failed()) return false;
    if (row >= 0) {
        row = 0;
        Set_Progress(999, "STL File Reading...");
        if (STL.Mode == 1)
            STL_Read_Ascii(file, row, corners);
        else
            STL_Read_Binary(file, row, corners);
        Set_Progress(PROGRESS_CLOSE);
        if (read_failed()) return false;
    }
    if (row < 0) {
        Report_Illegal(path, row, STL_Refusal_Detail());
        STL_Clear(STL);
        return false;
    }
    return true;
}

namespace {

// Runs one mode's work; should a step stop on an internal check, the progress dialog is closed and
// the record cleared before the stop goes on to the caller, so that no half-filled model is left.
template <class Work> bool Clearing_On_Stop(Work&& work) {
    try {
        return work();
    } catch (...) {
        Set_Progress(PROGRESS_CLOSE);
        STL_Clear(STL);
        throw;
    }
}

bool Read_Pipeline(std::string_view path) {
    // One thread for each 131,072 facets a binary file of this size holds (a text file holds fewer):
    // the steps of a smaller model gain less from a thread than it costs to start its parts.
    struct stat st {};
    const std::uint64_t bytes = ::stat(File_Path_Text(path).c_str(), &st) == 0
                                    ? static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0))
                                    : 0;
    const Parallel_Default_Cap cap(static_cast<int>(std::clamp<std::uint64_t>(bytes / (50 * 131072), 1, 8)));
    // Equal corners are made one while reading, which spares the compaction that step.
    if (!STL_Read_Models(path, STL_Corners::Merged)) return false;

    for (int m = 1; m <= STL.nModel; ++m) {
        STL_Model& model = STL.Model(m);
        Set_Progress(999, "STL Topology Info. Assigning...");
        const bool sides_opposite = STL_Compact(model, true);
        Set_Progress(PROGRESS_CLOSE);

        Set_Progress(999, "STL CCW Sorting...");
        STL_Orient_Model(model, sides_opposite);
        Set_Progress(PROGRESS_CLOSE);

        Set_Progress(999, "STL Outline Info. Extracting...");
        STL_Outline(model);
        Set_Progress(PROGRESS_CLOSE);
    }

    Set_Progress(999, "STL Range Calculating...");
    for (int m = 1; m <= STL.nModel; ++m) STL_Range(STL.Model(m));
    Set_Progress(PROGRESS_CLOSE);

    Set_Progress(999, "STL Volume Calculating...");
    for (int m = 1; m <= STL.nModel; ++m) STL_Volume(STL.Model(m));
    Set_Progress(PROGRESS_CLOSE);

    // The outward turn leaves alone a surface that is not closed and manifold: its volume says
    // nothing about its orientation.
    for (int m = 1; m <= STL.nModel; ++m) STL_Orient_By_Volume(STL.Model(m));
    return true;
}

bool Write_Record(std::string_view path) {
    Replacing_File file(File_Path_Text(path));
    if (file.Open_Error() != 0) {
        Stl_File_Report_Status(IOSTAT_From_Errno(file.Open_Error(), IO_Operation::Open));
        STL_Clear(STL);
        return false;
    }
    std::string text;
    std::int32_t row = 0;
    if (STL.Mode == 1)
        STL_Write_Ascii(text, row);
    else
        STL_Write_Binary(text, row);
    if (row < 0) {
        Report_Illegal(path, row, STL_Refusal_Detail());
        STL_Clear(STL);
        return false;
    }
    bool at_close = false;
    if (int error = file.Commit(text, at_close); error != 0) {
        Stl_File_Report_Status(
            IOSTAT_From_Errno(error, at_close ? IO_Operation::Close : IO_Operation::Write));
        STL_Clear(STL);
        return false;
    }
    Set_Progress(PROGRESS_CLOSE);
    return true;
}

} // namespace

bool STL_Read(std::string_view path) {
    return Clearing_On_Stop([&] { return Read_Pipeline(path); });
}

bool STL_Write(std::string_view path) {
    return Clearing_On_Stop([&] { return Write_Record(path); });
}

bool Open_STL_File(std::string_view path, std::string_view mode) {
    Wait_Cursor_Scope wait;
    const std::size_t n = mode.find_last_not_of(' ');
    mode = n == std::string_view::npos ? std::string_view() : mode.substr(0, n + 1);
    if (mode == "R") return STL_Read(path);
    if (mode == "W") return STL_Write(path);
    return false;
}
