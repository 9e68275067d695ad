// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/runtime_error.h"

#include <new>

// Builds the runtime's numbered errors, turns other exceptions into them and words the box that
// shows one. The named makers pair a number with its fixed text, and those for files add a name,
// which errorBoxText prints only when it isn't empty. The base class is initialised first, so it
// copies text before text_ takes it by move.
RuntimeError::RuntimeError(int number, std::string text, std::string file)
    : std::runtime_error(text), number_(number), text_(std::move(text)), file_(std::move(file))
{ }

RuntimeError RuntimeError::overflow() { return {Overflow, "Overflow"}; }
RuntimeError RuntimeError::outOfMemory() { return {OutOfMemory, "Out of memory"}; }
RuntimeError RuntimeError::internalError() { return {InternalError, "Internal error"}; }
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
    // fileNotFound("a.bmp") gives "Run-time error '53':", a blank line, then File not found:
    // "a.bmp".
    std::string text = "Run-time error '" + std::to_string(e.number()) + "':\n\n" + e.text();
    if (!e.file().empty())
        text += ": \"" + e.file() + "\"";
    return text;
}

RuntimeError asRuntimeError(const std::exception_ptr& exception)
{
    // Rethrowing lets the handlers sort the exception by its type; the pointer must not be null.
    try {
        std::rethrow_exception(exception);
    } catch (const RuntimeError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return RuntimeError::outOfMemory();
    } catch (...) {
        return RuntimeError::internalError();
    }
}
