// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/qt_pictures.h"

#include <QByteArray>

#include "runtime/posix/regular_file.h"
#include "runtime/runtime_error.h"

namespace {

// No picture the game could use comes near this: a 32-bit bitmap the size
// of a 4K screen (3840 x 2160) is under 32 MiB, and a box shows 40 x 20 or
// 30 x 30 pixels of it. A larger file is refused before it is read, so a
// huge or sparse file costs neither memory nor time.
constexpr std::int64_t LargestPicture = std::int64_t(64) << 20;

} // namespace

Picture QtPictures::LoadPicture(const std::string& file)
{
    RegularFile input(file);
    if (input.missing())
        throw RuntimeError::fileNotFound(file);
    if (!input.isOpen())
        throw RuntimeError::pathFileAccess(file);
    if (input.size() > LargestPicture)
        throw RuntimeError::invalidPicture(file);
    // What the file held when it was opened, and no more, should it grow.
    QByteArray bytes(qsizetype(input.size()), Qt::Uninitialized);
    qsizetype used = 0;
    while (used < bytes.size()) {
        const std::int64_t got = input.read(bytes.data() + used, bytes.size() - used);
        if (got < 0)
            throw RuntimeError::pathFileAccess(file);
        if (got == 0)
            break;
        used += qsizetype(got);
    }
    bytes.truncate(used);
    // The game's pictures are bitmaps; trying that decoder first spares the
    // format probing, and anything else Qt reads is accepted too.
    QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull())
        image = QImage::fromData(bytes);
    if (image.isNull())
        throw RuntimeError::invalidPicture(file);
    return Picture{file, std::make_shared<const PictureData>(std::move(image))};
}

const QImage& imageOf(const Picture& picture)
{
    static const QImage none;
    return picture.data ? picture.data->image : none;
}
