// The one QApplication of a display test executable, made on first use with the program's
// graphics settings.
#pragma once

#include "app/program.h"

#include <QApplication>

inline QApplication& Test_Application() {
    static int argc = 1;
    static char name[] = "quelm_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        Program_Prepare_Graphics();
        return new QApplication(argc, argv);
    }();
    return *app;
}
