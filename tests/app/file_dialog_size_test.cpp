// The program's own file dialogs as a user meets them: the project save dialog and the library
// folder chooser open wide enough that every column of their detail list (Name, Size, Type, Date
// Modified) stands whole beside the side bar, with its heading and the texts of the listed files
// uncut, and the dialog stays on the screen.
#include "../qt_test_app.h"
#include "../shots.h"

#include "app/file_dialogs.h"
#include "app/shell.h"
#include "app/toolkit_translations.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/libraries/folder_slot_dialog.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What a person finds cut off in a file dialog's detail list, one line each; empty when nothing is.
std::string File_Columns_Cut(QFileDialog& dialog) {
    std::string faults;
    QTreeView* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list || !list->isVisible()) return "no detail list shown";
    QHeaderView* header = list->header();
    const QAbstractItemModel* model = list->model();
    const int shown = list->viewport()->width();
    if (header->count() < 4) faults += "only " + std::to_string(header->count()) + " columns\n";
    if (list->horizontalScrollBar()->maximum() > 0) faults += "the list scrolls sideways\n";
    const QFontMetrics cells(list->font()), headings(header->font());
    for (int c = 0; c < header->count(); ++c) {
        const std::string name = model->headerData(c, Qt::Horizontal).toString().toStdString();
        const int left = header->sectionViewportPosition(c), width = header->sectionSize(c);
        if (header->isSectionHidden(c) || left < 0 || left + width > shown)
            faults += name + ": beyond the list's right edge\n";
        if (headings.horizontalAdvance(QString::fromStdString(name)) + 8 > width)
            faults += name + ": heading cut\n";
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            const QModelIndex at = model->index(row, c, list->rootIndex());
            const QString text = model->data(at).toString();
            // The name column's cells also hold the file's icon.
            const int room = list->visualRect(at).width() - (c == 0 ? list->iconSize().width() : 0);
            if (cells.horizontalAdvance(text) + 6 > room)
                faults += name + ": \"" + text.toStdString() + "\" cut\n";
        }
    }
    // The side bar's places.
    if (const QListView* side = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        const QFontMetrics places(side->font());
        for (int row = 0; row < side->model()->rowCount(); ++row) {
            const QModelIndex at = side->model()->index(row, 0);
            const QString text = at.data().toString();
            if (places.horizontalAdvance(text) + side->iconSize().width() + 6 > side->visualRect(at).width())
                faults += "side bar: \"" + text.toStdString() + "\" cut\n";
        }
    }
    const QScreen* screen = dialog.screen();
    if (screen && !screen->availableGeometry().contains(dialog.frameGeometry()))
        faults += "the dialog reaches beyond the screen\n";
    return faults;
}

// The words of what the system lists in a file dialog: the size, type and date of each file (its MIME
// database's descriptions and its locale's dates, as its own file manager shows them) and the places
// of the side bar (the user's folders).
QStringList System_Listing_Words(const QFileDialog& dialog) {
    QStringList words;
    if (const QTreeView* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QAbstractItemModel* model = list->model();
        std::function<void(const QModelIndex&)> rows = [&](const QModelIndex& parent) {
            for (int r = 0; r < model->rowCount(parent); ++r) {
                for (int c = 1; c < model->columnCount(parent); ++c)
                    words += shots::English_Words(model->index(r, c, parent).data().toString());
                rows(model->index(r, 0, parent));
            }
        };
        rows(QModelIndex());
    }
    if (const QListView* side = dialog.findChild<QListView*>(QStringLiteral("sidebar")))
        for (int r = 0; r < side->model()->rowCount(); ++r)
            words += shots::English_Words(side->model()->index(r, 0).data().toString());
    return words;
}

class File_Dialog_Size : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        char pattern[] = "/tmp/quelm_dialog_size_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // A listing as a forming project folder holds one: a project, a large result, a sub-folder.
        std::ofstream(folder_ + "/upset_between_plates.q3dprj") << std::string(1500, 'x');
        std::ofstream(folder_ + "/upset_between_plates.q3dsrf") << std::string(3 << 20, 'x');
        fs::create_directory(folder_ + "/library");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs `open`, which shows a file dialog, and checks that dialog once its listing has loaded.
    void Check_While_Open(const std::function<void()>& open, const QString& shot, int rows,
                          const std::function<void(QFileDialog&)>& also = {}) {
        bool seen = false;
        QTimer poll;
        poll.setInterval(50);
        int waited = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            QTreeView* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            // The listing is read in the background: wait for its rows (at most 5 s).
            if (list && list->model()->rowCount(list->rootIndex()) < rows && ++waited < 100) return;
            poll.stop();
            seen = true;
            EXPECT_EQ(File_Columns_Cut(*dialog), "") << shot.toStdString();
            // Nothing English in a translated frame but the patterns of the file types and what the
            // system lists.
            EXPECT_EQ(shots::Untranslated_Texts(*dialog, QStringList{"dprj"} + System_Listing_Words(*dialog)),
                      "")
                << shot.toStdString();
            if (also) also(*dialog);
            shots::Save_Shot(*dialog, shot);
            dialog->reject();
        });
        poll.start();
        open();
        poll.stop();
        EXPECT_TRUE(seen) << "no file dialog for " << shot.toStdString();
    }

    std::string folder_;
    Scoped_Hook_Recorder hooks_;
};

} // namespace

TEST_F(File_Dialog_Size, TheProjectSaveDialogShowsEveryColumnWhole) {
    File_Dialog_Request request;
    request.Save = true;
    request.Title = "Save as Files";
    request.Filters = {{"Project Files (*.q3dprj)", "*.q3dprj"}};
    request.Default_Extension = "q3dprj";
    request.Initial_Folder = folder_;
    request.Flags = FILE_DIALOG_SAVE_FLAGS;
    File_Dialog_Answer answer;
    // The project file and the folder are listed (the filter hides the result).
    Check_While_Open([&] { answer = Run_File_Dialog(request); }, "file_dialog_save_as_en", 2);
    EXPECT_TRUE(answer.Paths.empty());
}

TEST_F(File_Dialog_Size, TheLibraryFolderChooserShowsEveryColumnWhole) {
    const std::uint8_t kept_index = Library_Folder_Index;
    const auto kept_folder = Library_Folder[1];
    Library_Folder_Index = 1;
    Library_Folder[1].Set(folder_);
    int result = -1;
    Check_While_Open([&] { result = Select_Library_Folder(nullptr); }, "file_dialog_library_folder_en", 1);
    EXPECT_EQ(result, 0);
    Library_Folder_Index = kept_index;
    Library_Folder[1] = kept_folder;
}

// The project save dialog the program opens and the folder chooser in each language, the toolkit's
// translation installed as the program installs it: the file type's words, the toolkit's labels and
// buttons and the list's headings in the language, every column still whole.
TEST_F(File_Dialog_Size, TheDialogsSpeakTheUsersLanguage) {
    const std::int32_t saved = Language_Index;
    const struct {
        std::int32_t Language;
        const char* File_Type;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Project Files (*.q3dprj)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "工程文件 (*.q3dprj)"},
        {LANGUAGE_CHINESE_TRADITIONAL, "工程文檔 (*.q3dprj)"},
        {LANGUAGE_JAPANESE, "プロジェクトファイル (*.q3dprj)"},
        {LANGUAGE_KOREAN, "프로젝트 파일 (*.q3dprj)"},
    };
    const std::uint8_t kept_index = Library_Folder_Index;
    const auto kept_folder = Library_Folder[1];
    // The toolkit back in English however the test ends.
    struct English_Again {
        ~English_Again() { Toolkit_Translation_Apply(LANGUAGE_ENGLISH); }
    } english_again;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        ASSERT_TRUE(Toolkit_Translation_Apply(c.Language));
        const QString tag = QString::number(c.Language);
        PRJ.Info.Type = 3;
        // Opened on the project folder, as after an earlier save there.
        File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_SAVE_AS][1], "upset_between_plates.q3dprj",
                            folder_ + "/");
        Check_While_Open([&] { EXPECT_FALSE(Dialog_File_Save_As()); }, "file_dialog_save_as_" + tag, 2,
                         [&](QFileDialog& dialog) {
                             auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                             ASSERT_NE(types, nullptr);
                             ASSERT_EQ(types->count(), 1);
                             EXPECT_EQ(types->itemText(0).trimmed().toStdString(), c.File_Type);
                             EXPECT_EQ(dialog.nameFilters().value(0).toStdString(),
                                       std::string(c.File_Type) + " (*.q3dprj)");
                         });
        Library_Folder_Index = 1;
        Library_Folder[1].Set(folder_);
        Check_While_Open([&] { EXPECT_EQ(Select_Library_Folder(nullptr), 0); },
                         "file_dialog_library_folder_" + tag, 1);
    }
    Language_Index = saved;
    Library_Folder_Index = kept_index;
    Library_Folder[1] = kept_folder;
}
