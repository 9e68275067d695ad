#include <QApplication>
#include <QIcon>

#include "shell/mod_start.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skitterfall"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.skitterfall"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    return Main();
}
