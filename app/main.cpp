#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    Program_Prepare_Graphics();
    QApplication app(argc, argv);
    return Program_Run(app);
}
