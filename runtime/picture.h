// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

// The decoded pixels of a picture; defined by the picture loader that made it
// (the game itself never looks inside).
class PictureData;

// A picture as a box holds it: the file it was loaded from and its pixels.
struct Picture {
    std::string file;
    std::shared_ptr<const PictureData> data;

    friend bool operator==(const Picture& a, const Picture& b) { return a.file == b.file && a.data == b.data; }
};

// Loads a picture file by its relative name, reading the file at every call.
// A missing file is "File not found"; one that is not a regular file (a
// folder, a FIFO, a device) or cannot be read "Path/File access error"; one
// that is no picture, or far too large for one, "Invalid picture". Each
// names the file.
class Pictures {
public:
    virtual ~Pictures() = default;
    virtual Picture LoadPicture(const std::string& file) = 0;
};
