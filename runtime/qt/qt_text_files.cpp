#include "runtime/qt/qt_text_files.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

std::optional<std::vector<std::string>> QtTextFiles::ReadLines(const std::string& file, int maxLines,
                                                               int maxLineBytes)
{
    QFile input(QString::fromStdString(file));
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;

    // Read in pieces and stop at the last line wanted, so that neither a long
    // file nor a long line is ever held whole.
    std::vector<std::string> lines;
    std::string line;
    bool lineStarted = false;
    bool afterCr = false;
    const auto wanted = static_cast<std::size_t>(maxLines);
    const auto longest = static_cast<std::size_t>(maxLineBytes);
    char piece[4096];
    while (lines.size() < wanted) {
        const qint64 got = input.read(piece, sizeof piece);
        if (got <= 0)
            break;
        for (qint64 i = 0; i < got && lines.size() < wanted; ++i) {
            const char c = piece[i];
            const bool lfOfCrLf = afterCr && c == '\n';
            afterCr = c == '\r';
            if (lfOfCrLf)
                continue;
            if (c == '\r' || c == '\n') {
                lines.push_back(std::move(line));
                line.clear();
                lineStarted = false;
                continue;
            }
            lineStarted = true;
            // One byte past the limit tells the caller the line was too long.
            if (line.size() <= longest)
                line += c;
        }
    }
    if (lineStarted && lines.size() < wanted)
        lines.push_back(std::move(line));
    return lines;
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
