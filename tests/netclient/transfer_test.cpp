// The upload and download steps on crafted streams: frames and progress lumps of an upload, the
// download's sorting by extension lists, and downloads that must fail leaving no file behind.
#include <gtest/gtest.h>

#include <fstream>

#include "netclient/net_engine.h"
#include "netclient/net_wire.h"
#include "tests/netclient/net_unit_support.h"

namespace {

// The temporary stream closes at the end of the statement, so the file is complete on disk when
// the upload opens it.
void Make_File(const std::string& path, std::size_t size, char fill = 'x') {
    std::ofstream(path, std::ios::binary) << std::string(size, fill);
}

// A file that cannot be opened reads as an empty string, so comparing with expected non-empty text
// also proves that the file exists.
std::string Slurp_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Net_Upload_Step : public Pair_Test {
protected:
    // Runs only the file-sending step, with default settings, on the connection from the base
    // fixture; the outcome is read from sink and Frames_Sent().
    bool Upload() {
        Net_Settings settings;
        Job_Step step{job, settings, *connection, sink};
        return SendInputFiles(step);
    }
    Scratch_Folder scratch;
    Job_Request job;
    Recording_Sink sink;
};

TEST_F(Net_Upload_Step, FilesGoInFramesOf1024AndProgressInLumpsPast100000) {
    Make_File(scratch.path + "a.bin", 250000);
    Make_File(scratch.path + "empty", 0);
    Make_File(scratch.path + "p.jpg", 5000);
    std::strcpy(job.User.UserID, "me");
    job.CaseName = "case1";
    job.First_List = {scratch.path + "a.bin", scratch.path + "empty"};
    job.Second_List = {scratch.path + "p.jpg"};
    // 250000 + 0 + 5000, the sum of the three files; it is what the sink must receive as its
    // total.
    job.Total = 255000;
    ASSERT_TRUE(Upload());
    EXPECT_EQ(sink.totals, std::vector<std::int64_t>{255000});
    EXPECT_EQ(sink.files, (std::vector<std::string>{"a.bin 250000", "empty 0", "p.jpg 5000"}));
    // Progress is held back until it passes 100000: 98 chunks of 1024 make 100352. Two such lumps
    // leave 49296 of a.bin. What remains is reported at the end of each file, even a 0 for the
    // empty one.
    EXPECT_EQ(sink.transferred, (std::vector<std::int32_t>{100352, 100352, 49296, 0, 5000}));

    const auto frames = Frames_Sent();
    ASSERT_GE(frames.size(), 2u);
    ASSERT_EQ(frames[0].size(), UPLOAD_HEADER_SIZE);
    // The header counts the two lists separately, two files in the first and one in the second.
    EXPECT_EQ(Le32(frames[0].data() + 284), 2);
    EXPECT_EQ(Le32(frames[0].data() + 296), 1);
    // Header, content, header, header, content of the three files.
    std::vector<std::string> names;
    std::size_t content = 0, largest = 0;
    for (std::size_t k = 1; k < frames.size(); ++k) {
        // Works only while no file name starts with x; such a file's header would be counted as
        // content.
        if (frames[k][0] != 'x') { // content is all x
            names.emplace_back(reinterpret_cast<const char*>(frames[k].data()));
            names.back() += " " + std::to_string(Net_Get_I64(frames[k].data() + 256));
        } else {
            content += frames[k].size();
            largest = std::max(largest, frames[k].size());
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.bin 250000", "empty 0", "p.jpg 5000"}));
    EXPECT_EQ(content, 255000u);
    EXPECT_EQ(largest, 1024u);
    // One upload header, three file headers, 245 chunks for 250000 bytes (244 full ones and a rest
    // of 144) and 5 for 5000. The empty file adds no chunk.
    EXPECT_EQ(frames.size(), 1 + 3 + 245 + 5u);
}

TEST_F(Net_Upload_Step, AMissingFileStopsTheUploadBeforeAnyFileIsSent) {
    Make_File(scratch.path + "a.bin", 10);
    job.CaseName = "case1";
    job.First_List = {scratch.path + "a.bin", scratch.path + "gone.dat"};
    EXPECT_FALSE(Upload());
    EXPECT_EQ(sink.errors, std::vector<std::string>{scratch.path + "gone.dat 파일이 없습니다."});
    // The one frame is the upload header. a.bin exists but its header was not sent either, so
    // every listed file is looked for before the first one goes out.
    EXPECT_EQ(Frames_Sent().size(), 1u);
}

TEST_F(Net_Upload_Step, ACancelStopsAfterTheChunkInHand) {
    Make_File(scratch.path + "a.bin", 5000);
    job.CaseName = "case1";
    job.First_List = {scratch.path + "a.bin"};
    // Puts the sink in its cancelled state before the upload begins; the first chunk still goes
    // out, and four of the five needed for 5000 bytes do not.
    sink.running = 0;
    EXPECT_FALSE(Upload());
    // A cancel is reported with the text of a failed transfer and the file's full path.
    EXPECT_EQ(sink.errors, std::vector<std::string>{scratch.path + "a.bin 파일 전송 실패."});
    const auto frames = Frames_Sent();
    ASSERT_EQ(frames.size(), 3u); // upload header, file header, one chunk
    EXPECT_EQ(frames[2].size(), 1024u);
}

// A download stream: the header, then per file its record, its header and its content frames.
class Download_Stream {
public:
    Download_Stream& Header(std::int32_t count, std::int64_t total) {
        return Frame(Bytes(24).I32(8, count).I64(16, total).data);
    }
    // The name field runs from 16 to the end of the 272 bytes, so a name of 256 characters fills
    // it and leaves no terminator.
    Download_Stream& Record(const std::string& name, std::int64_t size) {
        return Frame(Bytes(272).I64(8, size).Text(16, name).data);
    }
    // The header is built whole and then cut or extended to frame_size, so a size of 200 loses the
    // file size at offset 256 and part of the name field.
    Download_Stream& File_Header(const std::string& name, std::int64_t size, std::size_t frame_size = 264) {
        Bytes header(264);
        header.Text(0, name).I64(256, size);
        header.data.resize(frame_size);
        return Frame(header.data);
    }
    Download_Stream& Content(const std::string& text) {
        return Frame(std::vector<unsigned char>(text.begin(), text.end()));
    }
    // A whole file: record, header and content in frames of `frame` bytes.
    Download_Stream& File(const std::string& name, const std::string& text, std::size_t frame = 1000) {
        Record(name, static_cast<std::int64_t>(text.size()));
        File_Header(name, static_cast<std::int64_t>(text.size()));
        // An empty text gives no content frame; 250000 bytes give 250 frames at the default size.
        for (std::size_t at = 0; at < text.size(); at += frame) Content(text.substr(at, frame));
        return *this;
    }
    // Every builder ends here. The length prefix matches the payload, but nothing compares counts,
    // sizes or names between records, so tests can make them disagree.
    Download_Stream& Frame(const std::vector<unsigned char>& payload) {
        Bytes length(4);
        length.I32(0, static_cast<std::int32_t>(payload.size()));
        bytes.insert(bytes.end(), length.data.begin(), length.data.end());
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        return *this;
    }
    std::vector<unsigned char> bytes;
};

class Net_Download_Step : public Pair_Test {
protected:
    // Assigns every setting afresh, so tests may call TearDown and SetUp again for a new
    // connection. The scratch folder and the sink are members and keep their contents across that.
    void SetUp() override {
        Pair_Test::SetUp();
        job.Kind = JOB_DOWNLOAD;
        job.Folder = scratch.path;
        job.CaseName = "case1";
        // The three folder texts differ on purpose: one ends in a backslash, one in a slash, and
        // "Logs" has no separator, so its files become case1/Logsc.jpg rather than
        // case1/Logs/c.jpg.
        settings.File_Path = "Input\\";
        settings.Ext_List = {".dat", "makefile"};
        settings.File_Path2 = "Pictures/";
        settings.Ext_List2 = {".JPG"};
        settings.File_Path3 = "Logs";
        settings.Ext_List3 = {".log", ".jpg"};
    }
    bool Download(const Download_Stream& stream, bool end = true) {
        // The stream is written from a second thread because a large one may not fit in the
        // socket's buffers while nobody reads; writing it here first could block for good.
        std::thread writer([&] {
            Raw(stream.bytes);
            if (end) End_Replies();
        });
        Job_Step step{job, settings, *connection, sink};
        const bool ok = ReceiveCaseFiles(step);
        // Must come before the join: after a refused stream the writer may still be blocked on
        // bytes that ReceiveCaseFiles never read.
        connection->Shut();
        writer.join();
        return ok;
    }
    // The files below the scratch folder (folders left out).
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const std::string& p : scratch.Tree()) {
            // Tree() marks folders with a trailing slash.
            if (p.back() != '/') files.push_back(p);
        }
        return files;
    }
    Scratch_Folder scratch;
    Job_Request job;
    Net_Settings settings;
    Recording_Sink sink;
};

TEST_F(Net_Download_Step, FilesAreSortedByTheExtensionListsAndASecondDownloadGoesBeside) {
    Download_Stream stream;
    const std::string big(250000, 'b');
    // Seven files: the big one and six of three bytes, 250018 in all.
    stream.Header(7, 250000 + 6 * 3)
        .File("a.DAT", "dat")
        .File("b.txt", "txt")
        .File("c.jpg", "jpg")
        .File("run.log", "log")
        .File("MakeFile", "mak")
        .File("Model.ISP", "isp")
        .File("big.bin", big);
    ASSERT_TRUE(Download(stream));
    EXPECT_TRUE(sink.errors.empty());
    // a.DAT and MakeFile match list entries in lower case, so the case of a received name does not
    // matter. b.txt and big.bin match no list and stay in the case folder; Model.ISP is renamed to
    // Project.isp.
    EXPECT_EQ(Files(), (std::vector<std::string>{"case1/Input/MakeFile", "case1/Input/a.DAT",
                                                 "case1/Logsc.jpg", "case1/Logsrun.log", "case1/Project.isp",
                                                 "case1/b.txt", "case1/big.bin"}));
    EXPECT_EQ(Slurp_File(scratch.path + "case1/big.bin"), big);
    // The folder of every list is made, "Logs" too, though its files only start with its name.
    for (const char* folder : {"case1/Input/", "case1/Pictures/", "case1/Logs/"}) {
        const auto tree = scratch.Tree();
        EXPECT_NE(std::find(tree.begin(), tree.end(), folder), tree.end()) << folder;
    }
    EXPECT_EQ(sink.totals, std::vector<std::int64_t>{250018});
    EXPECT_EQ(sink.files.back(), "big.bin 250000");
    // The last three reports belong to big.bin. With frames of 1000, the hundredth reaches exactly
    // 100000, which is not yet past the limit, so a lump is 101000; two of them leave 48000.
    EXPECT_EQ(std::vector<std::int32_t>(sink.transferred.end() - 3, sink.transferred.end()),
              (std::vector<std::int32_t>{101000, 101000, 48000}));

    // Gives a new connection but keeps the scratch folder, so the second download meets the files
    // of the first and must leave them as they are.
    TearDown();
    SetUp();
    Download_Stream again;
    again.Header(3, 9).File("a.DAT", "DAT").File("MakeFile", "MAK").File("Model.ISP", "ISP");
    ASSERT_TRUE(Download(again));
    EXPECT_EQ(Slurp_File(scratch.path + "case1/Project.isp"), "isp");
    EXPECT_EQ(Slurp_File(scratch.path + "case1/Project_DownLoad.isp"), "ISP");
    EXPECT_EQ(Slurp_File(scratch.path + "case1/DownLoadInput/a.DAT"), "DAT");
    EXPECT_EQ(Slurp_File(scratch.path + "case1/DownLoadInput/MakeFile"), "MAK");
    EXPECT_EQ(Slurp_File(scratch.path + "case1/Input/a.DAT"), "dat");
}

TEST_F(Net_Download_Step, AnEmptyInputFolderTextAlwaysDownloadsBeside) {
    // The case folder is still new here, so it is the empty text alone that sends the files to the
    // DownLoad names.
    settings.File_Path.clear();
    Download_Stream stream;
    stream.Header(2, 6).File("a.dat", "dat").File("p.isp", "isp");
    ASSERT_TRUE(Download(stream));
    EXPECT_EQ(Files(), (std::vector<std::string>{"case1/DownLoadInput/a.dat", "case1/Project_DownLoad.isp"}));
}

TEST_F(Net_Download_Step, RefusedStreamsFailWithTheirMessageAndLeaveNoFile) {
    const std::string folder = scratch.path + "case1/";
    const struct {
        const char* what;
        // Each stream breaks one rule. For sizes past the total, 10 bytes are announced, a.txt
        // takes 5 and b.txt's record claims 6, which makes 11.
        Download_Stream stream;
        // A bad download header or file record has a fixed message. Once a record has been
        // accepted, the failure names the file, and that includes names refused as paths.
        std::string error;
        std::vector<std::string> kept = {};
    } cases[] = {
        {"a count of 10^9", Download_Stream().Header(1000000000, 10), "전송 파일갯수 받기 실패."},
        {"a negative total", Download_Stream().Header(1, -1), "전송 파일갯수 받기 실패."},
        {"more than the free space", Download_Stream().Header(1, INT64_MAX), "전송 파일갯수 받기 실패."},
        {"a negative size", Download_Stream().Header(1, 10).Record("a.txt", -1), "파일정보 받기 실패."},
        // A file received whole before the failure stays.
        {"sizes past the total",
         Download_Stream().Header(2, 10).File("a.txt", "12345").Record("b.txt", 6),
         "파일정보 받기 실패.",
         {"case1/a.txt"}},
        {"a record without terminator", Download_Stream().Header(1, 10).Record(std::string(256, 'n'), 1),
         "파일정보 받기 실패."},
        {"record and header sizes differ",
         Download_Stream().Header(1, 20).Record("a.txt", 10).File_Header("a.txt", 11).Content("12345678901"),
         folder + "a.txt 파일 수신 실패."},
        {"record and header names differ",
         Download_Stream().Header(1, 20).Record("a.txt", 3).File_Header("b.txt", 3).Content("123"),
         folder + "a.txt 파일 수신 실패."},
        {"a header of 200 bytes",
         Download_Stream().Header(1, 20).Record("a.txt", 3).File_Header("a.txt", 3, 200),
         folder + "a.txt 파일 수신 실패."},
        {"content past the size",
         Download_Stream().Header(1, 20).Record("a.txt", 3).File_Header("a.txt", 3).Content("12345"),
         folder + "a.txt 파일 수신 실패."},
        {"a close in the middle of a file",
         Download_Stream().Header(1, 20).Record("a.txt", 10).File_Header("a.txt", 10).Content("12345"),
         folder + "a.txt 파일 수신 실패."},
        {"../x", Download_Stream().Header(1, 1).File("../x", "1"), folder + "../x 파일 수신 실패."},
        {"/etc/x", Download_Stream().Header(1, 1).File("/etc/x", "1"), folder + "/etc/x 파일 수신 실패."},
        {"a/b", Download_Stream().Header(1, 1).File("a/b", "1"), folder + "a/b 파일 수신 실패."},
        {"..", Download_Stream().Header(1, 1).File("..", "1"), folder + ".. 파일 수신 실패."},
        {".", Download_Stream().Header(1, 1).File(".", "1"), folder + ". 파일 수신 실패."},
        {"a control character", Download_Stream().Header(1, 1).File("a\x1b.txt", "1"),
         folder + "a\x1b.txt 파일 수신 실패."},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // The scratch folder outlives SetUp, so a.txt from an earlier case would otherwise show up
        // in Files() and could change where the next download goes.
        std::filesystem::remove_all(scratch.path + "case1");
        sink.errors.clear();
        EXPECT_FALSE(Download(c.stream)) << c.what;
        EXPECT_EQ(sink.errors, std::vector<std::string>{c.error}) << c.what;
        EXPECT_EQ(Files(), c.kept) << c.what;
    }
}

TEST_F(Net_Download_Step, AFolderTextThatLeavesTheCaseFolderTakesNoFile) {
    // Only a.dat matches the list that uses this folder. b.txt arrives first, goes to the case
    // folder and stays there after the failure.
    settings.File_Path = "..\\..\\evil\\";
    Download_Stream stream;
    stream.Header(2, 2).File("b.txt", "1").File("a.dat", "1");
    EXPECT_FALSE(Download(stream));
    EXPECT_EQ(sink.errors, std::vector<std::string>{scratch.path + "case1/a.dat 파일 수신 실패."});
    EXPECT_EQ(Files(), std::vector<std::string>{"case1/b.txt"});
}

} // namespace
