// Every save dialog of the program (the project's save-as, the model export, the to-library dialog,
// every File, Export dialog and the 2-D to 3-D conversion's result) in the toolkit's own dialog as the
// program opens it, answered by a user in each of the five languages: each file type it offers picked
// from its list, a name typed without an extension, Save pressed. The dialog hands back the type
// picked and the name with that type's extension, whatever form of the type's label the toolkit
// returns.
#include "../qt_test_app.h"
#include "../shots.h"
#include "file_dialog_user.h"

#include "app/export_dialog.h"
#include "app/file_dialogs.h"
#include "app/insert_model_dialog.h"
#include "app/shell.h"
#include "app/to_library_dialog.h"
#include "app/tool_commands.h"
#include "app/toolkit_translations.h"
#include "base/message_box.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/libraries/folder_slot_dialog.h"
#include "ui/tools/t3d_convert_dialog.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file type as the dialog offers it: its label in English and the extension it gives a name typed
// without one.
struct Save_Type {
    const char* Label;
    const char* Extension;
};

// A save dialog of the program: the routine that shows it fills entry `Kind` of file-name table
// `Table`.
struct Save_Dialog {
    const char* Name;
    std::int32_t Table;
    std::int32_t Kind;
    std::vector<Save_Type> Types;
    int Preselected = 1; // the type shown first
};

const Save_Type STL_TYPES[] = {{"ASCII STL File (*.stl)", "stl"}, {"Binary STL File (*.stl)", "stl"}};

const Save_Dialog SAVE_DIALOGS[] = {
    {"File, Save as (3-D)", FILE_NAME_TABLE_SAVE_AS, 1, {{"Project Files (*.q3dprj)", "q3dprj"}}},
    {"File, Save as (2-D)", FILE_NAME_TABLE_SAVE_AS, 1, {{"Project Files (*.q2dprj)", "q2dprj"}}},
    {"model export (3-D)",
     FILE_NAME_TABLE_MODEL_OUT,
     11,
     {STL_TYPES[0], STL_TYPES[1], {"Bulk Data File (*.bdf)", "bdf"}},
     2},
    {"model export (2-D)", FILE_NAME_TABLE_MODEL_OUT, 12, {{"AutoCAD DXF File (*.dxf)", "dxf"}}},
    {"To Library, Material", FILE_NAME_TABLE_LIBRARY, 1, {{"Material Library Files (*.q3dlib)", "q3dlib"}}},
    {"To Library, Friction", FILE_NAME_TABLE_LIBRARY, 2, {{"Friction Library Files (*.q3dlib)", "q3dlib"}}},
    {"To Library, Press", FILE_NAME_TABLE_LIBRARY, 3, {{"Press Library Files (*.q3dlib)", "q3dlib"}}},
    {"To Library, HeatWPCS", FILE_NAME_TABLE_LIBRARY, 4, {{"HeatWPCS Library Files (*.q3dlib)", "q3dlib"}}},
    {"To Library, HeatDIES", FILE_NAME_TABLE_LIBRARY, 5, {{"HeatDIES Library Files (*.q3dlib)", "q3dlib"}}},
    {"To Library, TypeDIES", FILE_NAME_TABLE_LIBRARY, 6, {{"TypeDIES Library Files (*.q3dlib)", "q3dlib"}}},
    {"File, Export, Image, BMP", FILE_NAME_TABLE_EXPORT, 1, {{"BMP Files (*.bmp)", "bmp"}}},
    {"File, Export, Image, JPG", FILE_NAME_TABLE_EXPORT, 2, {{"JPG Files (*.jpg)", "jpg"}}},
    {"File, Export, Image, GIF", FILE_NAME_TABLE_EXPORT, 3, {{"GIF Files (*.gif)", "gif"}}},
    {"File, Export, Movie, GIF", FILE_NAME_TABLE_EXPORT, 11, {{"GIF Files (*.gif)", "gif"}}},
    {"File, Export, CAD, DXF", FILE_NAME_TABLE_EXPORT, 16, {{"AutoCAD DXF File (*.dxf)", "dxf"}}},
    {"File, Export, CAD, STL", FILE_NAME_TABLE_EXPORT, 17, {STL_TYPES[0], STL_TYPES[1]}, 2},
    {"File, Export, TXT", FILE_NAME_TABLE_EXPORT, 18, {{"Text File (*.txt)", "txt"}}},
    {"File, Export, DAT", FILE_NAME_TABLE_EXPORT, 19, {{"Tecplot DAT File (*.dat)", "dat"}}},
    {"File, Export, CSV", FILE_NAME_TABLE_EXPORT, 20, {{"Excel CSV File (*.csv)", "csv"}}},
    {"HTML report", FILE_NAME_TABLE_EXPORT, 21, {{"QUELM HTML File (*.htm)", "htm"}}},
};

class Save_Dialog_Answers : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Init_MsgBox(false);
        File_Names_Reset(0);
        Init_Modules(2);
        folder_ = (fs::temp_directory_path() / ("quelm_save_dialog_answers_" + std::to_string(::getpid())))
                      .string();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        saved_language_ = Language_Index;
    }
    void TearDown() override {
        Language_Index = saved_language_;
        Toolkit_Translation_Apply(Language_Index);
        File_Names_Reset(0);
        Init_Modules(2);
        fs::remove_all(folder_);
    }

    // Sets the dialog's entry up as its callers do and runs the routine that shows it.
    void Open(const Save_Dialog& d) {
        File_Names.File_Kind = d.Kind;
        File_Name_Entry& entry = File_Names.Table[d.Table][d.Kind];
        switch (d.Table) {
        case FILE_NAME_TABLE_SAVE_AS:
            PRJ.Info.Type = d.Types[0].Extension == std::string("q2dprj") ? 2 : 3;
            File_Name_Entry_Clear(entry);
            Dialog_File_Save_As();
            return;
        case FILE_NAME_TABLE_MODEL_OUT:
            File_Name_Entry_Set(entry, "Billet", "");
            Insert_Model_Dialog();
            return;
        case FILE_NAME_TABLE_LIBRARY:
            File_Name_Entry_Set(entry, "Billet", folder_ + "/");
            To_Library_Dialog();
            return;
        default:
            File_Name_Entry_Clear(entry);
            File_Names.Step_Select = d.Kind == 11 || d.Kind == 21 ? d.Kind : -d.Kind;
            Export_File_Dialog();
            return;
        }
    }

    std::string folder_;
    std::int32_t saved_language_ = LANGUAGE_ENGLISH;
    Scoped_Hook_Recorder rec_;
};

// A name in the language of the interface, as a user there types it.
const char* Typed_Name(std::int32_t language) {
    switch (language) {
    case LANGUAGE_CHINESE_SIMPLIFIED:
        return "零件";
    case LANGUAGE_CHINESE_TRADITIONAL:
        return "零件 2";
    case LANGUAGE_JAPANESE:
        return "部品";
    case LANGUAGE_KOREAN:
        return "부품";
    default:
        return "part";
    }
}

} // namespace

TEST_F(Save_Dialog_Answers, EveryTypeOfEverySaveDialogComesBackInEachLanguage) {
    for (const shots::Language& language : shots::LANGUAGES) {
        SCOPED_TRACE(language.Tag);
        Language_Index = language.Index;
        ASSERT_TRUE(Toolkit_Translation_Apply(language.Index));
        for (const Save_Dialog& d : SAVE_DIALOGS) {
            for (int type = 1; type <= static_cast<int>(d.Types.size()); ++type) {
                SCOPED_TRACE(std::string(d.Name) + ", type " + std::to_string(type));
                File_Names_Filter = 0;
                const std::string name = folder_ + "/" + Typed_Name(language.Index);
                // The model export with Bulk Data picked is kept as a picture for a person to look at.
                const bool shot = d.Table == FILE_NAME_TABLE_MODEL_OUT && type == 3;
                const File_Dialog_Seen seen = Answer_File_Dialog(
                    [&] { Open(d); },
                    {type, name, false, [&](QFileDialog& dialog) {
                         if (shot) shots::Save_Shot(dialog, QString("save_dialog_bulk_data_") + language.Tag);
                     }});
                // The types as the user reads them: each label in the language, whole.
                std::vector<std::string> labels;
                for (const Save_Type& t : d.Types) labels.push_back(File_Dialog_Text(t.Label));
                EXPECT_EQ(seen.Types, labels);
                EXPECT_EQ(seen.Preselected, d.Preselected);
                EXPECT_EQ(File_Names.File_Kind, d.Kind);
                EXPECT_EQ(File_Names_Filter, type) << "the toolkit answered \"" << seen.Chosen_Filter << "\"";
                const File_Name_Entry& entry = File_Names.Table[d.Table][d.Kind];
                EXPECT_EQ(entry.Flag, 1);
                EXPECT_EQ(File_Name_Entry_Path(entry), name + "." + d.Types[type - 1].Extension);
            }
        }
    }
}

// The 3-D result of Tools, 2D3D Conversion, chosen through its "..." in each language: the typed name
// comes back with the type's extension.
TEST_F(Save_Dialog_Answers, TheConversionsResultComesBackInEachLanguage) {
    for (const shots::Language& language : shots::LANGUAGES) {
        SCOPED_TRACE(language.Tag);
        Language_Index = language.Index;
        ASSERT_TRUE(Toolkit_Translation_Apply(language.Index));
        const std::string name = Typed_Name(language.Index);
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<T3D_Convert_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            driven = true;
            const File_Dialog_Seen seen = Answer_File_Dialog([&] { dialog->Target_Button()->click(); },
                                                             {1, folder_ + "/" + name, false, {}});
            ASSERT_EQ(seen.Types.size(), 1u);
            EXPECT_EQ(dialog->Target_Name()->text().toStdString(), name + ".q3dsrf");
            EXPECT_EQ(dialog->Target_Path()->text().toStdString(), folder_ + "/");
            dialog->Close_Button()->click();
        });
        Tool_Menu_Command(2860);
        EXPECT_TRUE(driven);
    }
}

// The folder each save dialog opens in when its proposal names none, in the toolkit's own dialog,
// after the user has chosen a library folder in the program's folder browser (the toolkit by itself
// opens every later dialog where that browser was left): a project's Save as in the project's folder, before
// its first save in the folder the program was started in; an export in the folder of the last export, before
// one in the project's; the HTML report in the project's folder, where it proposes the project's name.
TEST_F(Save_Dialog_Answers, SavesOpenInTheProjectsFolderAndExportsWhereTheLastExportWent) {
    const std::string library = folder_ + "/Library_Press";
    const std::string project = folder_ + "/project";
    const std::string exports = folder_ + "/exports";
    for (const std::string& f : {library, project, exports}) fs::create_directories(f);
    Library_Folder[3].Set(folder_);
    Library_Folder_Index = 3;
    const File_Dialog_Seen browsed =
        Answer_File_Dialog([] { Select_Library_Folder(nullptr); }, {0, library, false, {}});
    ASSERT_TRUE(browsed.Shown);
    ASSERT_EQ(Library_Folder[3].View(), library);

    // The dialog `d` answered with `name` typed (a bare name saves in the folder it opened in); that
    // folder.
    const auto opened_in = [this](const Save_Dialog& d, const std::string& name) {
        std::string folder;
        Answer_File_Dialog([&] { Open(d); }, {0, name, false, [&folder](QFileDialog& dialog) {
                                                  folder = dialog.directory().absolutePath().toStdString();
                                              }});
        EXPECT_EQ(File_Names.File_Kind, d.Kind) << d.Name << ": nothing chosen";
        return folder;
    };
    const Save_Dialog& save_as = SAVE_DIALOGS[0];
    ASSERT_EQ(save_as.Table, FILE_NAME_TABLE_SAVE_AS);
    // A new project, the first of the run: no project's folder yet.
    PRJ.Info.File_Folder.Clear();
    EXPECT_EQ(opened_in(save_as, "Cup"), QDir::currentPath().toStdString());

    // The project saved in its folder.
    PRJ.Info.File_Folder.Set(project + "/");
    File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_PROJECT][2], "Cup.q3dprj", project + "/");
    EXPECT_EQ(opened_in(save_as, "Cup"), project);
    const auto is_export = [](const Save_Dialog& d) {
        return d.Table == FILE_NAME_TABLE_EXPORT || d.Table == FILE_NAME_TABLE_MODEL_OUT;
    };
    const Save_Dialog* first = nullptr;
    for (const Save_Dialog& d : SAVE_DIALOGS)
        if (!first && is_export(d)) first = &d;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(opened_in(*first, exports + "/first"), project) << first->Name;
    for (const Save_Dialog& d : SAVE_DIALOGS) {
        if (!is_export(d)) continue;
        const bool report = d.Table == FILE_NAME_TABLE_EXPORT && d.Kind == 21;
        EXPECT_EQ(opened_in(d, "x"), report ? project : exports) << d.Name;
    }
    EXPECT_EQ(opened_in(save_as, "Cup"), project);
}
