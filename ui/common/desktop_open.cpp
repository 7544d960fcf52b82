/*
 * Starts xdg-open as a child process and returns at once; the outcome arrives later through the
 * process's signals, except that a missing opener is reported before the return.
 */
#include "ui/common/desktop_open.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

void Desktop_Open(const std::string& path, std::function<void()> failed) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (failed) failed();
        return;
    }
    // Owned by the application, so it outlives this call; each final handler deletes it later.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({QString::fromStdString(path)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Both handlers hold the one callback, which may be empty and is tested before each call.
    auto report = std::make_shared<std::function<void()>>(std::move(failed));
    QObject::connect(process, &QProcess::finished, process,
                     [process, report](int code, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || code != 0) && *report) (*report)();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError e) {
        // Other errors, such as a crash, are followed by finished, so reporting them here would
        // call back twice.
        if (e != QProcess::FailedToStart) return;
        if (*report) (*report)();
        process->deleteLater();
    });
    process->start();
}
