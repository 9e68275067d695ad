// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// The launcher's message window: shows the text it reads from its input in
// the game's own error box, titled Skitterfall, and waits until the player
// closes it. Started from a desktop menu, the launcher has no terminal to
// tell of a play folder it cannot make or stock. The text comes on the input
// rather than on the command line, which Qt reads for options of its own.
// The launcher's own messages are shown in the player's language.
#include <QApplication>
#include <QFile>

#include "runtime/qt/focus_marks.h"
#include "runtime/qt/form_palette.h"
#include "runtime/qt/message_box.h"
#include "runtime/qt/program_icon.h"
#include "runtime/qt/translations.h"

namespace {

// The lines the launcher writes (packaging/play_folder.sh), with %1 where it
// names the play folder. The failed tool's own words after them come in the
// tool's language already.
const char* const LauncherLines[] = {
    QT_TRANSLATE_NOOP("Launcher", "Skitterfall cannot start: it has no home folder to keep its play folder in."),
    QT_TRANSLATE_NOOP("Launcher", "Neither HOME nor XDG_DATA_HOME is set to an absolute path."),
    QT_TRANSLATE_NOOP("Launcher", "Skitterfall cannot start: its play folder %1 cannot be made."),
    QT_TRANSLATE_NOOP("Launcher", "Skitterfall cannot start: its pictures cannot be copied into its play folder %1."),
};

QString translatedLine(const QString& line)
{
    for (const char* english : LauncherLines) {
        const QString pattern = QString::fromUtf8(english);
        const qsizetype folder = pattern.indexOf(QStringLiteral("%1"));
        if (folder < 0) {
            if (line == pattern)
                return QCoreApplication::translate("Launcher", english);
            continue;
        }
        const QString before = pattern.left(folder);
        const QString after = pattern.mid(folder + 2);
        if (line.size() >= before.size() + after.size() && line.startsWith(before) && line.endsWith(after))
            return QCoreApplication::translate("Launcher", english)
                .arg(line.mid(before.size(), line.size() - before.size() - after.size()));
    }
    return line;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skitterfall"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.skitterfall.Skitterfall"));
    QApplication::setWindowIcon(programIcon());
    useFocusMarks();
    useFormPalette();
    const Translations translations;
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    QStringList lines = QString::fromLocal8Bit(input.read(64 * 1024)).trimmed().split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = translatedLine(line);
    const QString text = lines.join(QLatin1Char('\n'));
    showMessageBox(MessageBox::Icon::Critical, QStringLiteral("Skitterfall"), text, nullptr);
    return 0;
}
