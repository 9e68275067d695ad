// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/runtime_error.h"

RuntimeError::RuntimeError(int number, std::string text, std::string file)
    : std::runtime_error(text), number_(number), text_(std::move(text)), file_(std::move(file))
{ }

RuntimeError RuntimeError::overflow() { return {Overflow, "Overflow"}; }
RuntimeError RuntimeError::subscriptOutOfRange() { return {SubscriptOutOfRange, "Subscript out of range"}; }
RuntimeError RuntimeError::typeMismatch() { return {TypeMismatch, "Type mismatch"}; }
RuntimeError RuntimeError::fileNotFound(const std::string& file) { return {FileNotFound, "File not found", file}; }
RuntimeError RuntimeError::pathFileAccess(const std::string& file)
{
    return {PathFileAccessError, "Path/File access error", file};
}
RuntimeError RuntimeError::invalidPicture(const std::string& file) { return {InvalidPicture, "Invalid picture", file}; }

std::string errorBoxText(const RuntimeError& e)
{
    std::string text = "Run-time error '" + std::to_string(e.number()) + "':\n\n" + e.text();
    if (!e.file().empty())
        text += ": \"" + e.file() + "\"";
    return text;
}
