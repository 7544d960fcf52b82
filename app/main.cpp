#include "app/logo_login.h"
#include "app/program.h"

#include <QApplication>

#include <clocale>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Before anything else runs: the password a start may carry leaves the environment and the
    // command line, which other processes can read.
    Online_Start_Secrets_Take(argc, argv);
    Program_Prepare_Graphics();
    QApplication app(argc, argv);
    // QApplication takes the user's locale for everything; numbers in files and views are always
    // written and read with a decimal point, so the C library keeps the C numeric rules.
    std::setlocale(LC_NUMERIC, "C");
    // QApplication has taken its own options out of argv.
    const std::vector<std::string> args(argv, argv + argc);
    return Program_Run(app, args);
}
