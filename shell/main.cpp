#include <QApplication>

#include "runtime/qt/program_icon.h"
#include "shell/mod_start.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skitterfall"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.skitterfall"));
    QApplication::setWindowIcon(programIcon());
    return Main();
}
