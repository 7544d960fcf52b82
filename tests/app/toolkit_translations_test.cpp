// The toolkit's own texts follow the language the user picks in the Language menu: its translation
// is installed for each translated language and taken away again for English, and the program
// installs it at start for the language it starts in.
#include "../qt_test_app.h"
#include "scoped_env.h"

#include "app/frame_menu.h"
#include "app/frame_window.h"
#include "app/program.h"
#include "app/shell.h"
#include "app/toolkit_translations.h"
#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "platform/menu.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// A label of the toolkit's file dialog as the toolkit shows it now.
std::string Toolkit_Look_In() { return QCoreApplication::translate("QFileDialog", "Look in:").toStdString(); }

struct Toolkit_Case {
    std::int32_t Menu_Id;
    std::int32_t Language;
    const char* File; // empty: none installed
};
constexpr Toolkit_Case TOOLKIT_CASES[] = {
    {1302, LANGUAGE_CHINESE_SIMPLIFIED, "qtbase_zh_CN.qm"},
    {1303, LANGUAGE_CHINESE_TRADITIONAL, "qtbase_zh_TW.qm"},
    {1304, LANGUAGE_JAPANESE, "qtbase_ja.qm"},
    {1305, LANGUAGE_KOREAN, "qtbase_ko.qm"},
    {1300, LANGUAGE_ENGLISH, ""},
};

} // namespace

TEST(Toolkit_Translation, TheLanguageMenuInstallsTheToolkitsTranslationAndEnglishTakesItAway) {
    Test_Application();
    const std::int32_t saved = Language_Index;
    Language_Index = LANGUAGE_ENGLISH;
    Menu_Handle menu = Menu_Frame_Build();
    ASSERT_EQ(Toolkit_Look_In(), "Look in:");
    std::string previous = "Look in:";
    for (const Toolkit_Case& c : TOOLKIT_CASES) {
        SCOPED_TRACE(c.Language);
        Menu_Frame_Set_Language(menu, c.Menu_Id);
        ASSERT_EQ(Language_Index, c.Language);
        if (*c.File) {
            // The translation files come with the toolkit's translations package (scripts/install-deps).
            const QString path = Toolkit_Translation_Path(c.Language);
            EXPECT_TRUE(path.endsWith(QLatin1String(c.File))) << path.toStdString();
            EXPECT_TRUE(QFile::exists(path)) << path.toStdString() << " is missing";
            EXPECT_EQ(Toolkit_Translation_File(), path);
            EXPECT_NE(Toolkit_Look_In(), "Look in:");
            // One translation at a time: the one before is gone.
            EXPECT_NE(Toolkit_Look_In(), previous);
        } else {
            EXPECT_EQ(Toolkit_Translation_File(), QString());
            EXPECT_EQ(Toolkit_Look_In(), "Look in:");
        }
        previous = Toolkit_Look_In();
    }
    // An unknown language installs none.
    EXPECT_TRUE(Toolkit_Translation_Apply(LANGUAGE_JAPANESE));
    EXPECT_TRUE(Toolkit_Translation_Apply(11));
    EXPECT_EQ(Toolkit_Translation_File(), QString());
    EXPECT_EQ(Toolkit_Look_In(), "Look in:");
    Menu_Destroy(menu);
    Language_Index = saved;
}

// A program started under a Japanese locale shows the toolkit's texts in Japanese while it runs and
// takes the translation away when it ends.
TEST(Toolkit_Translation, TheProgramInstallsItAtStartForItsLanguage) {
    QApplication& app = Test_Application();
    const std::int32_t saved = Language_Index;
    char pattern[] = "/tmp/quelm_toolkit_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string scratch = std::string(pattern) + "/";
    {
        Scoped_Env tmpdir("TMPDIR", scratch);
        Scoped_Env config("XDG_CONFIG_HOME", scratch + "config");
        Scoped_Env locale("LC_ALL", "ja_JP.UTF-8");
        QString installed;
        std::string look_in;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "Dialog_Logo" && w->isVisible()) return;
            Frame_Window* frame = Frame();
            if (!frame || !frame->isVisible()) return;
            installed = Toolkit_Translation_File();
            look_in = Toolkit_Look_In();
            poll.stop();
            frame->close();
        });
        poll.start();
        EXPECT_EQ(Program_Run(app, {"/opt/Quelm/QUELM_2014_SP0"}), 0);
        poll.stop();
        EXPECT_TRUE(installed.endsWith(QLatin1String("qtbase_ja.qm"))) << installed.toStdString();
        EXPECT_NE(look_in, "Look in:");
        EXPECT_EQ(Toolkit_Translation_File(), QString());
        EXPECT_EQ(Toolkit_Look_In(), "Look in:");
    }
    Log_Close();
    std::filesystem::remove_all(scratch);
    Language_Index = saved;
}
