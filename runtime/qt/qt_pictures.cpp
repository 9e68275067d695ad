#include "runtime/qt/qt_pictures.h"

#include <QFile>

#include "runtime/runtime_error.h"

Picture QtPictures::LoadPicture(const std::string& file)
{
    QFile input(QString::fromStdString(file));
    if (!input.exists())
        throw RuntimeError::fileNotFound(file);
    if (!input.open(QIODevice::ReadOnly))
        throw RuntimeError::pathFileAccess(file);
    const QByteArray bytes = input.readAll();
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
