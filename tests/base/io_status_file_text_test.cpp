// The box of a file that could not be read or written: the file and the reason in words first, the
// status code's explanation after them.
#include "base/io_status.h"

#include "base/message_box.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

TEST(IO_Failure_Reason, SaysInWordsWhatWentWrongForAReaderAndAWriter) {
    struct Case {
        int Error;
        const char* Reading;
        const char* Writing;
    } cases[] = {
        {ENOENT, "The file does not exist.", "The folder does not exist."},
        {ENOTDIR, "The file does not exist: a part of its folder path is a file.",
         "The folder does not exist: a part of its path is a file."},
        {EACCES, "You have no permission to read it.", "You have no permission to write there."},
        {EPERM, "You have no permission to read it.", "You have no permission to write there."},
        {ENOSPC, "The disk is full.", "The disk is full."},
        {EDQUOT, "The disk is full.", "The disk is full."},
        {EROFS, "The disk or folder is read-only.", "The disk or folder is read-only."},
        {EISDIR, "The name is that of a folder.", "The name is that of a folder."},
        {0, "It could not be read completely.", "It could not be written completely."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IO_Failure_Reason(c.Error, IO_Purpose::Read), c.Reading) << c.Error;
        EXPECT_EQ(IO_Failure_Reason(c.Error, IO_Purpose::Write), c.Writing) << c.Error;
    }
    // Any other errno still says something, in the system's words.
    EXPECT_EQ(IO_Failure_Reason(EXDEV, IO_Purpose::Write).rfind("The system reports: ", 0), 0u);
}

TEST(IOSTAT_File_Box_Text, NamesTheFileAndTheReasonBeforeTheStatusText) {
    Scoped_Hook_Recorder rec;
    const MsgBox_Record saved = MsgBox;
    MsgBox_Set_Text(MsgBox.Caption, "QUELM_2014_SP0");
    // A real failure: a file under a folder that does not exist.
    const std::string path = "/nonexistent-folder-of-the-tests/Cup.q3dprj";
    errno = 0;
    ASSERT_EQ(::open(path.c_str(), O_WRONLY | O_CREAT, 0644), -1);
    const int error = errno;
    Show_IOSTAT_File_Error(path, error, IO_Operation::Open, IO_Purpose::Write);
    MsgBox = saved;

    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "The file could not be written : " + path +
                                     "\rThe folder does not exist.\r\r" + IOSTAT_Box_Text(IOSTAT_Lookup(29)));
    EXPECT_EQ(rec.Boxes[0].Caption, "QUELM_2014_SP0");
    EXPECT_EQ(rec.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);

    // A code the status box passes over silently is still told when it names a file.
    EXPECT_EQ(IOSTAT_File_Box_Text("/w/a.q3dsif", 0, IO_Operation::Read, IO_Purpose::Read),
              "The file could not be read : /w/a.q3dsif\rIt could not be read completely.\r\r" +
                  IOSTAT_Box_Text(IOSTAT_Lookup(39)));
}

} // namespace
