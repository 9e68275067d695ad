// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// Checks the committed pictures: the run-time bitmaps given on the command
// line must be plain 24-bit BMPs of the size their box expects, drawn on the
// box colour; the icon files given with them must be 24-bit PNGs of their
// size, one for every size a desktop asks for; and the built-in pictures,
// the icon set among them, must be compiled in as 24-bit PNGs.
//
//   check_assets BITMAP... ICON...

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPoint>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <cstdio>

#include "game/bitmaps.h"

namespace {

int failures = 0;

void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++failures;
}

quint32 le(const QByteArray& b, int at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

quint32 be32(const QByteArray& b, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A picture that is only background would pass every size check, so insist
// that a fair share of it is actually drawn.
void checkDrawn(const QString& name, const QImage& img, QRgb bg)
{
    int drawn = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != (bg & 0xffffff))
                ++drawn;
    const int minimum = img.width() * img.height() / 10;
    if (drawn < minimum)
        fail(QStringLiteral("%1: only %2 pixels drawn, expected at least %3").arg(name).arg(drawn).arg(minimum));
}

struct Expected {
    const char* name;
    int width;
    int height;
    QRgb background;
};

constexpr QRgb kEnemyBox = qRgb(224, 224, 224);
constexpr QRgb kBossBox = qRgb(255, 255, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);

const Expected kBitmaps[] = {
    {bitmap::Bug, 40, 20, kEnemyBox},
    {bitmap::Fly, 40, 20, kEnemyBox},
    {bitmap::Cloud, 40, 20, kEnemyBox},
    {bitmap::BossBomb, 40, 20, kEnemyBox},
    {bitmap::Boss1, 30, 30, kBossBox},
    {bitmap::Boss2, 30, 30, kBossBox},
    {bitmap::Boss3, 30, 30, kBossBox},
    {bitmap::Explode, 40, 30, kEnemyBox},
};

void checkBitmap(const Expected& e, const QString& path)
{
    const QString n = QString::fromLatin1(e.name);
    const QByteArray b = readAll(path);
    if (b.size() < 54) {
        fail(QStringLiteral("%1: missing or truncated (%2)").arg(n, path));
        return;
    }
    if (b.at(0) != 'B' || b.at(1) != 'M')
        fail(n + QStringLiteral(": not a BMP"));
    if (le(b, 14, 4) != 40)
        fail(n + QStringLiteral(": header is not BITMAPINFOHEADER"));
    if (le(b, 28, 2) != 24)
        fail(QStringLiteral("%1: %2 bits per pixel, the game needs 24").arg(n).arg(le(b, 28, 2)));
    if (le(b, 30, 4) != 0)
        fail(n + QStringLiteral(": compressed"));
    if (qint32(le(b, 18, 4)) != e.width || qAbs(qint32(le(b, 22, 4))) != e.height)
        fail(QStringLiteral("%1: header says %2x%3, expected %4x%5")
                .arg(n)
                .arg(qint32(le(b, 18, 4)))
                .arg(qint32(le(b, 22, 4)))
                .arg(e.width)
                .arg(e.height));
    // Rows are padded to four bytes.
    const qint64 rowBytes = (e.width * 3 + 3) / 4 * 4;
    if (b.size() < qint64(le(b, 10, 4)) + rowBytes * e.height)
        fail(n + QStringLiteral(": pixel data shorter than the picture"));

    QImage img;
    if (!img.loadFromData(b, "BMP")) {
        fail(n + QStringLiteral(": does not decode"));
        return;
    }
    if (img.width() != e.width || img.height() != e.height)
        fail(QStringLiteral("%1: decodes as %2x%3").arg(n).arg(img.width()).arg(img.height()));
    // The corners are background so the sprite blends into its box.
    const int r = img.width() - 1, bottom = img.height() - 1;
    for (const QPoint p : {QPoint(0, 0), QPoint(r, 0), QPoint(0, bottom), QPoint(r, bottom)})
        if ((img.pixel(p) & 0xffffff) != (e.background & 0xffffff))
            fail(QStringLiteral("%1: pixel (%2,%3) is %4, not the box colour %5")
                    .arg(n)
                    .arg(p.x())
                    .arg(p.y())
                    .arg(QColor(img.pixel(p)).name(), QColor(e.background).name()));
    checkDrawn(n, img, e.background);
}

// The icon at every size it is drawn for: the title bar's 16 and 22/24,
// the design's own 32, and the launchers' and software centres' 48 to 256.
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString iconFileName(int size) { return QStringLiteral("icon-%1.png").arg(size); }

// A 24-bit PNG of the given size, read from a file or from the resources.
void checkPng(const QString& path, int width, int height)
{
    const QByteArray b = readAll(path);
    if (b.isEmpty()) {
        fail(path + QStringLiteral(": missing or not compiled in"));
        return;
    }
    // PNG signature, then IHDR: width, height, bit depth, colour type.
    if (!b.startsWith("\x89PNG\r\n\x1a\n") || b.size() < 33 || b.mid(12, 4) != "IHDR") {
        fail(path + QStringLiteral(": not a PNG"));
        return;
    }
    if (be32(b, 16) != quint32(width) || be32(b, 20) != quint32(height))
        fail(QStringLiteral("%1: %2x%3, expected %4x%5")
                .arg(path)
                .arg(be32(b, 16))
                .arg(be32(b, 20))
                .arg(width)
                .arg(height));
    if (quint8(b.at(24)) != 8 || quint8(b.at(25)) != 2)
        fail(QStringLiteral("%1: bit depth %2 colour type %3, expected 8-bit RGB")
                .arg(path)
                .arg(quint8(b.at(24)))
                .arg(quint8(b.at(25))));
    const QImage img(path);
    if (img.isNull() || img.width() != width || img.height() != height)
        fail(path + QStringLiteral(": does not decode at its size"));
    else if (img.hasAlphaChannel())
        fail(path + QStringLiteral(": has an alpha channel"));
    else
        checkDrawn(path, img, img.pixel(0, 0));
}

} // namespace

int main(int argc, char** argv)
{
    QSet<QString> seen;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QString name = QFileInfo(path).fileName();
        if (seen.contains(name))
            fail(name + QStringLiteral(": listed twice"));
        seen.insert(name);
        const int* icon = nullptr;
        for (const int& size : kIconSizes)
            if (name == iconFileName(size))
                icon = &size;
        if (icon) {
            checkPng(path, *icon, *icon);
            continue;
        }
        const Expected* match = nullptr;
        for (const Expected& e : kBitmaps)
            if (name == QLatin1String(e.name))
                match = &e;
        if (!match) {
            fail(QStringLiteral("%1: not a picture the game knows").arg(path));
            continue;
        }
        checkBitmap(*match, path);
    }
    for (const Expected& e : kBitmaps)
        if (!seen.contains(QLatin1String(e.name)))
            fail(QStringLiteral("%1: not in the bitmap list").arg(QLatin1String(e.name)));

    for (const int size : kIconSizes)
        if (!seen.contains(iconFileName(size)))
            fail(QStringLiteral("%1: not in the icon list").arg(iconFileName(size)));

    checkPng(QStringLiteral(":/pictures/splash.png"), 439, 276);
    checkPng(QStringLiteral(":/pictures/man.png"), 40, 40);
    checkPng(QStringLiteral(":/pictures/bomb.png"), 40, 40);
    for (const int size : kIconSizes)
        checkPng(QStringLiteral(":/icons/%1.png").arg(size), size, size);

    if (failures) {
        std::fprintf(stderr, "%d problem(s) with the pictures\n", failures);
        return 1;
    }
    std::printf("all pictures look right\n");
    return 0;
}
