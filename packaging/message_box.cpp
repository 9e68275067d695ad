// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// The launcher's message window: shows the text it reads from its input in
// the game's own error box, titled Skitterfall, and waits until the player
// closes it. Started from a desktop menu, the launcher has no terminal to
// tell of a play folder it cannot make or stock. The text comes on the input
// rather than on the command line, which Qt reads for options of its own.
#include <QApplication>
#include <QFile>

#include "runtime/qt/form_palette.h"
#include "runtime/qt/message_box.h"
#include "runtime/qt/program_icon.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skitterfall"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.skitterfall.Skitterfall"));
    QApplication::setWindowIcon(programIcon());
    useFormPalette();
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    const QString text = QString::fromLocal8Bit(input.read(64 * 1024)).trimmed();
    showMessageBox(MessageBox::Icon::Critical, QStringLiteral("Skitterfall"), text, nullptr);
    return 0;
}
