#include "runtime/qt/qt_text_files.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include "runtime/text_lines.h"

std::optional<std::vector<std::string>> QtTextFiles::ReadLines(const std::string& file, int maxLines,
                                                               int maxLineBytes)
{
    QFile input(QString::fromStdString(file));
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;

    // Read in pieces and stop at the last line wanted, so that neither a long
    // file nor a long line is ever held whole.
    LineSplitter lines(maxLines, maxLineBytes);
    char piece[4096];
    while (lines.wantsMore()) {
        const qint64 got = input.read(piece, sizeof piece);
        if (got <= 0)
            break;
        lines.feed(std::string_view(piece, static_cast<std::size_t>(got)));
    }
    return lines.finish();
}

bool QtTextFiles::Write(const std::string& file, const std::string& content)
{
    // Unbuffered, so that a write that stops short (a full disk, a size
    // limit) shows here: through a buffer it would only fail at commit, which
    // does not notice it and puts the truncated file in place of the old one.
    QSaveFile output(QString::fromStdString(file));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const auto size = static_cast<qint64>(content.size());
    if (output.write(content.data(), size) != size) {
        // The temporary file goes when output does.
        output.cancelWriting();
        return false;
    }
    return output.commit();
}
