#include "app/program.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    Program_Prepare_Graphics();
    QApplication app(argc, argv);
    // QApplication has taken its own options out of argv.
    const std::vector<std::string> args(argv, argv + argc);
    return Program_Run(app, args);
}
