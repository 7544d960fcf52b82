// The one QApplication of a display test executable, made on first use with the program's
// graphics settings. From then on every Qt warning fails the test that caused it: a normal run of
// the program prints none. Every test of such a program leaves the core's hooks as it found them
// (tests/hook_state_listener.h).
#pragma once

#include "tests/hook_state_listener.h"

#include "app/program.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include <unistd.h>

// The Qt warnings seen so far in this test program.
inline int& Qt_Warnings_Seen() {
    static int count = 0;
    return count;
}

inline void Qt_Test_Message_Handler(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    // A test run on a display without OpenGL on purpose expects Qt to say so.
    if (qEnvironmentVariable("QT_XCB_GL_INTEGRATION") == QLatin1String("none"))
        for (const char* expected : {"OpenGL", "GLX", "QRhi"})
            if (text.contains(QLatin1String(expected))) return;
    ++Qt_Warnings_Seen();
    ADD_FAILURE() << "Qt warning: " << text.toStdString();
}

inline QApplication& Test_Application() {
    static int argc = 1;
    static char name[] = "quelm_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // A desktop session has its runtime folder; without it Qt warns before any test has begun.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            const QString runtime = QDir::tempPath() + "/quelm_test_runtime_" + QString::number(getuid());
            QDir().mkpath(runtime);
            QFile::setPermissions(runtime,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        }
        qInstallMessageHandler(Qt_Test_Message_Handler);
        Program_Prepare_Graphics();
        auto* application = new QApplication(argc, argv);
        Program_Install_Style();         // the program's widget style
        std::setlocale(LC_NUMERIC, "C"); // as the program keeps it
        return application;
    }();
    return *app;
}
