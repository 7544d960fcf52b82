// The network library's progress dialogs as the library drives them: a fake worker thread reports
// through the sink while this thread runs the dialogs' event loop, as the user-interface thread does.
#include "../qt_test_app.h"
#include "tests/shots.h"

#include "model/shell/shell_settings.h"
#include "online/net_progress_dialogs.h"
#include "online/net_skin.h"
#include "online/net_texts.h"
#include "platform/recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 20s; // a worker or a dialog that takes longer hangs

// Runs `script` on a worker thread and returns once it is done and, with `pump`, once this thread has
// got to what the worker left for it. Meanwhile this thread keeps its event loop going, as the
// user-interface thread does while the library's worker reports, or, with `pump` false, waits without
// it, as the library's driver waits for its worker. A script that does not come back ends the test
// program.
void On_Worker(const std::function<void()>& script, bool pump = true) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
        script();
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + (pump ? PATIENCE : 5s);
    while (!done) {
        if (pump) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << (pump ? "the worker does not come back"
                                   : "the worker waits for the user-interface thread");
            std::abort();
        }
        std::this_thread::sleep_for(1ms);
    }
    worker.join();
    if (pump) QCoreApplication::processEvents();
}

// Waits on the worker thread until `ready` holds; false when it does not in time.
bool Wait_For(const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Runs this thread's event loop until `shown` holds or the patience has run out: a dialog fetches its
// worker's latest report on its own clock.
void Pump_Until(const std::function<bool()>& shown) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!shown() && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Calls `poll` every few milliseconds while this thread runs a modal loop; a loop that outlasts the
// patience ends the test program.
class Poller {
public:
    explicit Poller(std::function<void()> poll) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, std::move(poll));
        timer_.start();
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            ADD_FAILURE() << "the dialog does not close";
            std::abort();
        });
        watchdog_.start(std::chrono::duration_cast<std::chrono::milliseconds>(PATIENCE));
    }

private:
    QTimer timer_, watchdog_;
};

class Net_Dialogs_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        language_ = Language_Index;
        Language_Index = LANGUAGE_ENGLISH;
        owner_ = std::make_unique<QWidget>();
        owner_->resize(600, 400);
        owner_->show();
        dialogs_ = VEQ_Qt_Net_Dialogs();
    }
    void TearDown() override {
        VEQ_Set_Download_Completion_Sink({});
        owner_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Language_Index = language_;
    }

    std::unique_ptr<VEQ_Progress_Dialog> Make(int resource, bool modal, const std::string& text = {}) {
        std::unique_ptr<VEQ_Progress_Dialog> sink = dialogs_.Make(resource, owner_.get(), modal, text);
        EXPECT_TRUE(sink) << resource;
        return sink;
    }
    VEQ_Visual_Dialog* Dialog() const { return owner_->findChild<VEQ_Visual_Dialog*>(); }
    template <class W = QLabel> W* Control(const char* name) const {
        VEQ_Visual_Dialog* d = Dialog();
        return d ? d->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    QString Text_Of(const char* name) const {
        QLabel* label = Control(name);
        return label ? label->text() : QStringLiteral("(no control %1)").arg(QLatin1String(name));
    }

    std::unique_ptr<QWidget> owner_;
    VEQ_Net_Dialogs dialogs_;
    std::int32_t language_ = LANGUAGE_ENGLISH;
};

// One report of the worker and what the dialog shows after it.
struct Report_Case {
    const char* What;
    std::function<void(VisualInterface&)> Report;
    int Total_Max, Total_Value, File_Max, File_Value;
    const char *Moved, *Total, *Name;
};

TEST_F(Net_Dialogs_Test, TransferAndDownloadDialogsShowTheWorkersReports) {
    const Report_Case reports[] = {
        {"total", [](VisualInterface& s) { s.SetTotal(2500000); }, 2500, 0, 0, 0, "0", "2500 Kbyte", nullptr},
        {"a file under 1000 bytes", [](VisualInterface& s) { s.BeginFile("case1.isp", 999); }, 2500, 0, 0, 0,
         "0", "2500 Kbyte", "case1.isp"},
        {"a lump", [](VisualInterface& s) { s.AddTransferred(100352); }, 2500, 100, 0, 0, "100 Kbyte",
         "2500 Kbyte", "case1.isp"},
        {"another lump", [](VisualInterface& s) { s.AddTransferred(100352); }, 2500, 200, 0, 0, "200 Kbyte",
         "2500 Kbyte", "case1.isp"},
        {"the next file", [](VisualInterface& s) { s.BeginFile("case1.con", 300000); }, 2500, 200, 300, 0,
         "200 Kbyte", "2500 Kbyte", "case1.con"},
        {"a lump of it", [](VisualInterface& s) { s.AddTransferred(150000); }, 2500, 350, 300, 150,
         "350 Kbyte", "2500 Kbyte", "case1.con"},
    };
    for (int resource : {VEQ_DIALOG_TRANSFER, VEQ_DIALOG_DOWNLOAD}) {
        SCOPED_TRACE(resource);
        std::unique_ptr<VEQ_Progress_Dialog> sink = Make(resource, false, "/home/user/Download/case1");
        ASSERT_TRUE(sink);
        auto* dialog = qobject_cast<CVisualDataInfo*>(Dialog());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(sink->ready, 0);
        sink->Show_Modeless();
        EXPECT_EQ(sink->ready, 1);
        for (const Report_Case& c : reports) {
            SCOPED_TRACE(c.What);
            On_Worker([&] { c.Report(*sink); });
            Pump_Until([&] {
                return dialog->Total_Bar()->value() == c.Total_Value &&
                       dialog->File_Bar()->maximum() == c.File_Max &&
                       dialog->File_Bar()->value() == c.File_Value &&
                       Text_Of("1002").toStdString() == c.Moved &&
                       (!c.Name || Text_Of("1003").toStdString() == c.Name);
            });
            EXPECT_EQ(dialog->Total_Bar()->minimum(), 0);
            EXPECT_EQ(dialog->Total_Bar()->maximum(), c.Total_Max);
            EXPECT_EQ(dialog->Total_Bar()->value(), c.Total_Value);
            EXPECT_EQ(dialog->File_Bar()->maximum(), c.File_Max);
            EXPECT_EQ(dialog->File_Bar()->value(), c.File_Value);
            EXPECT_EQ(Text_Of("1002").toStdString(), c.Moved);
            EXPECT_EQ(Text_Of("1004").toStdString(), c.Total);
            if (c.Name) {
                EXPECT_EQ(Text_Of("1003").toStdString(), c.Name);
            }
        }
        On_Worker([&] { sink->JobEnded(); });
        sink.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(Dialog());
    }
}

TEST_F(Net_Dialogs_Test, TheDownloadDialogStartsWithItsSavePathAndGivesTheStatusTextTheWholeRow) {
    std::unique_ptr<VEQ_Progress_Dialog> sink = Make(VEQ_DIALOG_DOWNLOAD, true, "/home/user/Download/case1");
    ASSERT_TRUE(sink);
    auto* path = Control<QLineEdit>("1005");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->text(), QStringLiteral("/home/user/Download/case1"));
    EXPECT_TRUE(path->isReadOnly());
    EXPECT_EQ(Text_Of("1003"), QStringLiteral("Compressing.."));
    sink->Show_Modeless();
    On_Worker([&] { sink->SetStatusText("Unpacking ", "case1.zip"); });
    EXPECT_EQ(Text_Of("1003"), QStringLiteral("Unpacking case1.zip"));
    for (const char* hidden : {"1011", "1012", "1013", "1002", "1004"})
        EXPECT_FALSE(Control(hidden)->isVisible()) << hidden;
    const QRect name = Control("1003")->geometry();
    EXPECT_EQ(name.left(), 15);
    EXPECT_EQ(name.right(), Dialog()->width() - 1);
    On_Worker([&] { sink->JobEnded(); });
}

// A name from the server that looks like markup is shown as it stands.
TEST_F(Net_Dialogs_Test, NamesAreShownAsPlainText) {
    std::unique_ptr<VEQ_Progress_Dialog> sink = Make(VEQ_DIALOG_TRANSFER, false);
    sink->Show_Modeless();
    On_Worker([&] { sink->BeginFile("<b>x</b>.isp", 10); });
    QLabel* name = Control("1003");
    Pump_Until([&] { return !name->text().isEmpty(); });
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_EQ(name->text(), QStringLiteral("<b>x</b>.isp"));
    On_Worker([&] { sink->JobEnded(); });
}

// The end of the job closes every dialog, also one whose end came before it was up.
TEST_F(Net_Dialogs_Test, JobEndedClosesTheModalDialogsAlsoBeforeTheyAreUp) {
    for (int resource : {VEQ_DIALOG_TRANSFER, VEQ_DIALOG_CASE_INFORMATION, VEQ_DIALOG_DOWNLOAD})
        for (bool before_ready : {false, true}) {
            SCOPED_TRACE(std::to_string(resource) + (before_ready ? " ended before it was up" : ""));
            std::unique_ptr<VEQ_Progress_Dialog> sink = Make(resource, true, "status");
            ASSERT_TRUE(sink);
            QPointer<VEQ_Visual_Dialog> dialog = Dialog();
            bool was_up = false;
            Poller watch([&] { was_up = was_up || (dialog && dialog->isVisible()); });
            std::thread worker;
            if (before_ready) {
                // The worker is done before the dialog ever shows.
                On_Worker([&] { sink->JobEnded(); }, false);
            } else {
                worker = std::thread([&] {
                    // The transfer dialogs hold the worker in SetTotal until they are up.
                    if (resource != VEQ_DIALOG_CASE_INFORMATION) sink->SetTotal(1000);
                    EXPECT_TRUE(Wait_For([&] { return sink->ready == 1; }));
                    std::this_thread::sleep_for(50ms);
                    sink->JobEnded();
                });
            }
            sink->Run_Modal();
            if (worker.joinable()) worker.join();
            ASSERT_TRUE(dialog);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(was_up, !before_ready);
            sink.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(dialog);
        }
}

// Cancel stops the worker and leaves the dialog up; Enter, Escape and a close request do nothing.
TEST_F(Net_Dialogs_Test, CancelClearsRunningAndOnlyTheEndOfTheJobClosesTheDialog) {
    for (int resource : {VEQ_DIALOG_TRANSFER, VEQ_DIALOG_DOWNLOAD}) {
        SCOPED_TRACE(resource);
        std::unique_ptr<VEQ_Progress_Dialog> sink = Make(resource, true, "/tmp/case1");
        VEQ_Visual_Dialog* dialog = Dialog();
        auto* cancel = Control<QPushButton>("1");
        ASSERT_TRUE(dialog && cancel);
        std::atomic<int> stage{0};
        bool open_after_keys = false, open_after_cancel = false;
        int running_after_keys = -1;
        std::thread worker([&] {
            sink->SetTotal(5000000);
            stage = 1;
            EXPECT_TRUE(Wait_For([&] { return sink->running == 0; }));
            stage = 2;
            EXPECT_TRUE(Wait_For([&] { return stage == 3; }));
            sink->JobEnded();
        });
        Poller poll([&] {
            if (stage == 1) {
                stage = 0;
                for (QWidget* target : {static_cast<QWidget*>(dialog), static_cast<QWidget*>(cancel)})
                    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                        QTest::keyClick(target, key);
                dialog->close();
                open_after_keys = dialog->isVisible();
                running_after_keys = sink->running;
                QTest::mouseClick(cancel, Qt::LeftButton);
            } else if (stage == 2) {
                QTest::qWait(100);
                open_after_cancel = dialog->isVisible();
                stage = 3;
            }
        });
        sink->Run_Modal();
        worker.join();
        EXPECT_TRUE(open_after_keys);
        EXPECT_EQ(running_after_keys, 1);
        EXPECT_TRUE(open_after_cancel);
        EXPECT_EQ(sink->running, 0);
        EXPECT_FALSE(dialog->isVisible());
        sink.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Net_Dialogs_Test, TheCaseInformationDialogHasNoButtonAndCannotBeClosedByTheUser) {
    const std::string status(VEQ_Net_Text(1042, LANGUAGE_ENGLISH));
    std::unique_ptr<VEQ_Progress_Dialog> sink = Make(VEQ_DIALOG_CASE_INFORMATION, false, status);
    VEQ_Visual_Dialog* dialog = Dialog();
    ASSERT_TRUE(dialog);
    sink->Show_Modeless();
    EXPECT_EQ(sink->ready, 1);
    EXPECT_TRUE(dialog->findChildren<QAbstractButton*>().isEmpty());
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Text_Of("status").toStdString(), status);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) QTest::keyClick(dialog, key);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    // Its sink shows no progress and answers no message.
    On_Worker([&] {
        sink->SetTotal(1000);
        sink->AddTransferred(5000);
        EXPECT_EQ(sink->NotifyCaller(VEQ_MESSAGE_DOWNLOAD_DONE, "/tmp/x"), 0);
    });
    On_Worker([&] { sink->JobEnded(); });
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Dialog());
}

// The worker's failures show in a box owned by the dialog; the worker waits until it is confirmed.
TEST_F(Net_Dialogs_Test, ShowErrorWaitsForTheUserInABoxOwnedByTheDialog) {
    struct Case {
        std::int32_t Language;
        const char* Caption;
        const char* Button;
    };
    for (const Case& c : {Case{LANGUAGE_ENGLISH, "Confirm", "OK"}, Case{LANGUAGE_KOREAN, "확인", "확인"}})
        for (int resource : {VEQ_DIALOG_TRANSFER, VEQ_DIALOG_CASE_INFORMATION}) {
            SCOPED_TRACE(std::to_string(resource) + " " + c.Caption);
            Language_Index = c.Language;
            std::unique_ptr<VEQ_Progress_Dialog> sink = Make(resource, false, "status");
            sink->Show_Modeless();
            const std::string text = std::string(VEQ_Net_Text(1021, c.Language)) + " <b>7</b>";
            std::atomic<bool> returned{false};
            bool confirmed_first = false;
            QString shown, caption, button;
            QWidget* box_owner = nullptr;
            int buttons = 0;
            Qt::TextFormat format = Qt::AutoText;
            Poller poll([&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !shown.isEmpty()) return;
                shown = box->text();
                caption = box->windowTitle();
                format = box->textFormat();
                box_owner = box->parentWidget();
                buttons = static_cast<int>(box->buttons().size());
                button = box->buttons().value(0)->text();
                confirmed_first = !returned;
                box->buttons().value(0)->click();
            });
            On_Worker([&] {
                sink->ShowError(text);
                returned = true;
            });
            EXPECT_EQ(shown.toStdString(), text);
            EXPECT_EQ(caption.toStdString(), c.Caption);
            EXPECT_EQ(format, Qt::PlainText);
            EXPECT_EQ(box_owner, Dialog());
            EXPECT_EQ(buttons, 1);
            EXPECT_EQ(button.toStdString(), c.Button);
            EXPECT_TRUE(confirmed_first);
            On_Worker([&] { sink->JobEnded(); });
            sink.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// The modeless download: its end destroys the window, and the completion message reaches the
// owner's side with the folder; the owner's answer goes back to the worker.
TEST_F(Net_Dialogs_Test, TheModelessDownloadEndsItsWindowAndTellsTheOwner) {
    struct Told {
        QWidget* Owner;
        std::int32_t Message;
        std::string Folder;
    };
    std::vector<Told> told;
    VEQ_Set_Download_Completion_Sink([&](QWidget* owner, std::int32_t message, const std::string& folder) {
        told.push_back({owner, message, folder});
        return told.size() < 2 ? 1 : 0;
    });
    std::unique_ptr<VEQ_Progress_Dialog> sink = Make(VEQ_DIALOG_DOWNLOAD, false, "/tmp/Download/case1");
    QPointer<VEQ_Visual_Dialog> dialog = Dialog();
    sink->Show_Modeless();
    EXPECT_TRUE(dialog->isVisible());
    std::int32_t answers[3] = {-1, -1, -1};
    On_Worker([&] {
        sink->JobEnded();
        answers[0] = sink->NotifyCaller(VEQ_MESSAGE_DOWNLOAD_FAILED, "/tmp/Download/case1");
        answers[1] = sink->NotifyCaller(VEQ_MESSAGE_DOWNLOAD_FAILED, "/tmp/Download/case1");
        answers[2] = sink->NotifyCaller(0, "/tmp/Download/case1");
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(answers[0], 1);
    EXPECT_EQ(answers[1], 0);
    EXPECT_EQ(answers[2], 0);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].Owner, owner_.get());
    EXPECT_EQ(told[0].Message, VEQ_MESSAGE_DOWNLOAD_FAILED);
    EXPECT_EQ(told[0].Folder, "/tmp/Download/case1");
    // The job's end frees the sink on the worker thread; without an owner's function every answer is 0.
    VEQ_Set_Download_Completion_Sink({});
    On_Worker([&] {
        EXPECT_EQ(sink->NotifyCaller(VEQ_MESSAGE_DOWNLOAD_DONE, "/tmp/Download/case1"), 0);
        sink.reset();
    });
    QCoreApplication::processEvents();
}

// The library may free a sink on its worker thread while the dialog still stands: a Cancel pressed
// before the dialog goes must not reach the freed sink.
TEST_F(Net_Dialogs_Test, ACancelAfterTheSinkWasFreedReachesNothing) {
    std::unique_ptr<VEQ_Progress_Dialog> sink = Make(VEQ_DIALOG_TRANSFER, false);
    QPointer<VEQ_Visual_Dialog> dialog = Dialog();
    sink->Show_Modeless();
    On_Worker([&] { sink.reset(); }, false);
    ASSERT_TRUE(dialog);
    QTest::mouseClick(Control<QPushButton>("1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
}

TEST_F(Net_Dialogs_Test, AnUnknownDialogIsNotMade) {
    EXPECT_FALSE(dialogs_.Make(1004, owner_.get(), true, {}));
}

// The library's own boxes go through the program's message-box hook, also from the worker thread.
TEST_F(Net_Dialogs_Test, TheLibrarysBoxesGoThroughTheProgramsHook) {
    Scoped_Hook_Recorder recorder;
    On_Worker([&] { dialogs_.Message_Box(owner_.get(), std::string(VEQ_Net_Text(1013, LANGUAGE_ENGLISH))); });
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Cannot connect to the server.");
    EXPECT_EQ(recorder.Boxes[0].Caption, VEQ_LIBRARY_NAME);
    EXPECT_EQ(recorder.Boxes[0].Style, MB_OK);
}

TEST_F(Net_Dialogs_Test, TextsInEnglishAndKorean) {
    struct Case {
        std::int32_t Language;
        const char *Transfer, *Download, *Cancel, *File, *Compressing, *Text_1013, *Text_1054;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Data Transfer", "Data Download", "Cancel", "File:", "Compressing..",
         "Cannot connect to the server.", "The analysis has already finished or is stopped."},
        {LANGUAGE_KOREAN, "데이터 전송", "데이터 다운로드", "취소", "파일:", "압축진행중..",
         "서버에 연결할 수 없습니다.", "해석이 이미 완료되었거나 중지 상태입니다.  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Transfer);
        Language_Index = c.Language;
        for (int resource : {VEQ_DIALOG_TRANSFER, VEQ_DIALOG_DOWNLOAD}) {
            std::unique_ptr<VEQ_Progress_Dialog> sink = Make(resource, true, "/tmp/case1");
            EXPECT_EQ(Dialog()->windowTitle().toStdString(),
                      resource == VEQ_DIALOG_TRANSFER ? c.Transfer : c.Download);
            EXPECT_EQ(Control<QPushButton>("1")->text().toStdString(), c.Cancel);
            EXPECT_EQ(Text_Of("1011").toStdString(), c.File);
            if (resource == VEQ_DIALOG_DOWNLOAD) {
                EXPECT_EQ(Text_Of("1003").toStdString(), c.Compressing);
            }
            sink.reset();
        }
        // The library shows its texts in the language the program names.
        ASSERT_TRUE(dialogs_.Language);
        EXPECT_EQ(VEQ_Net_Library_Text(1013, dialogs_.Language()), c.Text_1013);
        EXPECT_EQ(VEQ_Net_Library_Text(1054, dialogs_.Language()), c.Text_1054);
    }
    // Numbers the library has no text for.
    for (int number : {1012, 1049, 1058}) EXPECT_EQ(VEQ_Net_Text(number, LANGUAGE_ENGLISH), "") << number;
}

// Every text of the library and its dialogs has a version in each language, drawn with real glyphs.
TEST_F(Net_Dialogs_Test, EveryTextOfEveryLanguageHasGlyphs) {
    const QFont font = QApplication::font();
    EXPECT_EQ(VEQ_Net_Text_Numbers().size(), 44u); // 1013 to 1057 but 1049
    for (const shots::Language& language : shots::LANGUAGES) {
        for (int number : VEQ_Net_Text_Numbers()) {
            const std::string_view text = VEQ_Net_Text(number, language.Index);
            EXPECT_FALSE(text.empty()) << number << " " << language.Tag;
            EXPECT_EQ(shots::Missing_Glyphs(
                          font, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
                      "")
                << number << " " << language.Tag;
        }
        for (int id = 0; id < VEQ_DIALOG_TEXT_COUNT; ++id) {
            const std::string_view text =
                VEQ_Dialog_Text(static_cast<VEQ_Dialog_Text_Id>(id), language.Index);
            EXPECT_FALSE(text.empty()) << id;
            EXPECT_EQ(shots::Missing_Glyphs(
                          font, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
                      "")
                << id << " " << language.Tag;
        }
    }
}

// The dialogs as a person sees them in each language, with a job under way: every text drawn and
// none cut off, the grey base under 1000 and 1002, the animation running.
TEST_F(Net_Dialogs_Test, TheDialogsAsTheyShowInEachLanguage) {
    for (const shots::Language& language : shots::LANGUAGES) {
        Language_Index = language.Index;
        for (int resource : {VEQ_DIALOG_TRANSFER, VEQ_DIALOG_CASE_INFORMATION, VEQ_DIALOG_DOWNLOAD}) {
            const std::string name = "net_dialog_" + std::to_string(resource) + "_" + language.Tag;
            SCOPED_TRACE(name);
            const std::string text = resource == VEQ_DIALOG_CASE_INFORMATION
                                         ? std::string(VEQ_Net_Text(1042, language.Index))
                                         : std::string("/home/user/Download/case1");
            std::unique_ptr<VEQ_Progress_Dialog> sink = Make(resource, false, text);
            VEQ_Visual_Dialog* dialog = Dialog();
            sink->Show_Modeless();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            On_Worker([&] {
                sink->SetTotal(2500000);
                sink->BeginFile("case1.isp", 1200000);
                sink->AddTransferred(600000);
            });
            if (resource != VEQ_DIALOG_CASE_INFORMATION) {
                QLabel* picture = Control("STATE");
                ASSERT_TRUE(picture && picture->movie());
                EXPECT_EQ(picture->movie()->state(), QMovie::Running);
                EXPECT_EQ(picture->movie()->frameCount(), 12);
                EXPECT_EQ(picture->movie()->currentImage().size(), QSize(380, 110));
                QTest::qWait(200); // a later frame of the animation
            }
            shots::Expect_Drawn_Translated(*dialog, name);
            const QImage picture = dialog->grab().toImage();
            const QColor corner = picture.pixelColor(picture.width() - 3, picture.height() - 3);
            if (resource == VEQ_DIALOG_CASE_INFORMATION)
                EXPECT_EQ(corner, dialog->palette().color(QPalette::Window));
            else
                EXPECT_EQ(corner, QColor(224, 224, 224));
            On_Worker([&] { sink->JobEnded(); });
            sink.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// ---- The skinned progress bar

struct Bar_Case {
    const char* What;
    bool Skinned;
    int Minimum, Maximum;
    long long Position;
    const char* Text;
    int First, Last; // the columns the fill covers in its top row; -1 for none
};

TEST(Image_Progress, TheFillCoversTheShareOfTheRangeReached) {
    Test_Application();
    // A bar of 404 x 17: inside it 400 pixels; the skinned fill's start and end pictures take 2 each.
    const Bar_Case cases[] = {
        {"a quarter", true, 0, 200, 50, "25%", 2, 2 + 2 + 99 + 2 - 1},
        {"a third", true, 0, 3, 1, "33%", 2, 2 + 2 + 132 + 2 - 1},
        {"full", true, 0, 100, 100, "100%", 2, 401},
        {"past the end", true, 0, 100, 5000, "100%", 2, 401},
        {"an empty range", true, 0, 0, 0, "0%", -1, -1},
        {"a quarter, plain", false, 0, 200, 50, "25%", 2, 101},
        {"less than a pixel, plain", false, 0, 1000, 1, "0%", -1, -1},
        {"from a lower bound", false, 100, 300, 200, "50%", 2, 201},
    };
    for (const Bar_Case& c : cases) {
        SCOPED_TRACE(c.What);
        CImageProgressCtrl bar;
        bar.resize(404, 17);
        if (c.Skinned) {
            bar.Skin(1010);
        } else {
            // Pictures that cannot be had leave their slots empty: the plain drawing.
            for (int slot :
                 {CImageProgressCtrl::START, CImageProgressCtrl::MIDDLE, CImageProgressCtrl::END}) {
                bar.SetFrameBitmap(slot, 999);
                bar.SetFillBitmap(slot, 999);
            }
        }
        bar.setRange(c.Minimum, c.Maximum);
        bar.Set_Position(c.Position);
        EXPECT_EQ(bar.Bar_Text().toStdString(), c.Text);
        const QImage picture = bar.grab().toImage();
        const QImage fill = VEQ_Skin_Bitmap(1010);
        const int row = 2; // the fill's top row: above the text
        auto filled = [&](int x) {
            const QColor expected = c.Skinned ? fill.pixelColor(0, row - (2 + (13 - fill.height()) / 2))
                                              : bar.palette().color(QPalette::Highlight);
            return picture.pixelColor(x, row) == expected;
        };
        int first = -1, last = -1, count = 0;
        for (int x = 0; x < picture.width(); ++x) {
            if (!filled(x)) continue;
            if (first < 0) first = x;
            last = x;
            ++count;
        }
        EXPECT_EQ(first, c.First);
        EXPECT_EQ(last, c.Last);
        EXPECT_EQ(count, first < 0 ? 0 : last - first + 1) << "the fill has gaps";
    }
}

} // namespace
