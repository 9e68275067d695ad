// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

#include "runtime/picture.h"

// The pixels a picture box shows.
class PictureData {
public:
    explicit PictureData(QImage image) : image(std::move(image)) { }
    const QImage image;
};

// Loads pictures with QImage, relative to the working directory. The file is
// read again at every call, so a picture changed on disk shows at its next use.
class QtPictures final : public Pictures {
public:
    Picture LoadPicture(const std::string& file) override;
};

// The image a picture holds, or a null image for a picture without pixels.
const QImage& imageOf(const Picture& picture);
