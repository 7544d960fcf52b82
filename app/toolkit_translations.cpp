/*
 * Keeps at most one toolkit translator installed on the application. Applying a language first
 * takes out the current translator, then derives the file path from the language's suffix, loads
 * it and installs it. The translator and its path live in function-local statics that change
 * together, so the reported file is the installed one.
 */
#include "app/toolkit_translations.h"

#include "model/shell/shell_settings.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator>& Toolkit_Translator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString& Toolkit_Translator_File() {
    static QString file;
    return file;
}

const char* Toolkit_Language_Suffix(std::int32_t language) {
    switch (language) {
    case LANGUAGE_CHINESE_SIMPLIFIED:
        return "zh_CN";
    case LANGUAGE_CHINESE_TRADITIONAL:
        return "zh_TW";
    case LANGUAGE_JAPANESE:
        return "ja";
    case LANGUAGE_KOREAN:
        return "ko";
    default:
        return nullptr;
    }
}

} // namespace

QString Toolkit_Translation_Path(std::int32_t language) {
    const char* suffix = Toolkit_Language_Suffix(language);
    // A null suffix gives an empty path, which the apply step takes as "nothing to install" and
    // counts as success; Korean gives qtbase_ko.qm.
    if (!suffix) return QString();
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QStringLiteral("qtbase_%1.qm").arg(QLatin1String(suffix)));
}

bool Toolkit_Translation_Apply(std::int32_t language) {
    std::unique_ptr<QTranslator>& installed = Toolkit_Translator();
    if (installed) {
        // Removed before the load, so a failed load leaves no translator rather than the previous
        // language's.
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
        Toolkit_Translator_File().clear();
    }
    const QString path = Toolkit_Translation_Path(language);
    if (path.isEmpty()) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path)) {
        Log_Write("The toolkit's translation " + path.toStdString() + " could not be read");
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    // The application does not own an installed translator, so the static must keep it alive.
    installed = std::move(translator);
    Toolkit_Translator_File() = path;
    return true;
}

QString Toolkit_Translation_File() { return Toolkit_Translator_File(); }
