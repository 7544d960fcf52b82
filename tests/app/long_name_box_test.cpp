// A name of any length in one of the program's boxes, as a user meets it: a file to open named on the
// command line, refused with the program's own box on screen. The box stays within the screen, the
// name shortened in its middle; the log keeps it whole.
#include "frame_fixture.h"

#include "app/command_line_files.h"
#include "platform/log.h"
#include "platform/qt/qt_hooks.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using Long_Name_Box = Frame_Fixture;

TEST_F(Long_Name_Box, ALongNameIsShortenedInTheBoxAndWholeInTheLog) {
    Make_Frame();
    Qt_Hooks qt;
    qt.Set_Owner(frame_.get());
    Install_Hooks(&qt);
    std::vector<std::string> log;
    Log_Capture(&log);
    // A name wider than the screen that the box takes whole, a 70 KB one (refused as longer than a
    // path may be) and one of words; and a name that fits.
    const std::string wide = "/tmp/" + std::string(240, 'W') + ".txt";
    std::string unbroken = "/tmp/first-part-";
    while (unbroken.size() < 70000) unbroken += "abcdefghij0123456789";
    unbroken += "-last-part.txt";
    std::string words = "/tmp/first words ";
    while (words.size() < 70000) words += "lorem ipsum ";
    words += "last words.txt";
    // Names in Korean and Chinese: shortened between whole characters, never inside one.
    std::string korean = "/tmp/korean-name-";
    while (korean.size() < 70000) korean += "한국어파일";
    korean += "-끝.txt";
    std::string chinese = "/tmp/chinese-nam";
    for (int k = 0; k < 100; ++k) chinese += "中文字";
    chinese += "-尾.txt";
    const std::string fits = "/tmp/notes.txt";
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const std::string& name : {wide, unbroken, words, korean, chinese, fits}) {
        SCOPED_TRACE(name.substr(0, 20));
        log.clear();
        QString shown;
        QRect box_rect;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box_rect = box->frameGeometry();
                box->accept();
            }
        });
        poll.start();
        Open_Command_Line_Names({name});
        poll.stop();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_LE(box_rect.width(), screen.width());
        EXPECT_LE(box_rect.height(), screen.height());
        const std::string text = shown.toStdString();
        std::string logged;
        for (const std::string& line : log) logged += line + "\n";
        EXPECT_NE(text.find(name.substr(0, 16)), std::string::npos) << text.substr(0, 300);
        EXPECT_EQ(text.find("\uFFFD"), std::string::npos) << "a broken character";
        if (name == fits) {
            EXPECT_NE(text.find(name), std::string::npos);
        } else {
            EXPECT_EQ(text.find(name), std::string::npos) << "shortened";
            EXPECT_NE(logged.find(name), std::string::npos) << "the whole name in the log";
            EXPECT_NE(text.find(name.substr(name.size() - 8)), std::string::npos) << text.substr(0, 300);
            EXPECT_NE(text.find("\u2026"), std::string::npos) << text.substr(0, 300);
        }
    }
    Log_Capture(nullptr);
    Install_Hooks(&hooks_);
}

} // namespace
