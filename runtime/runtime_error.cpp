// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/runtime_error.h"

#include "runtime/translatable.h"

#include <new>

// Makes the runtime's errors and lays them out for the error box. The factories pair each number
// with its text, and only the file errors name a file. An error keeps the text it was made with;
// errorBoxText() translates it on display. The base class is initialised first, so it copies text
// before text_ takes it over.
RuntimeError::RuntimeError(int number, std::string text, std::string file)
    : std::runtime_error(text), number_(number), text_(std::move(text)), file_(std::move(file))
{ }

RuntimeError RuntimeError::overflow() { return {Overflow, TRANSLATABLE("Runtime", "Overflow")}; }
RuntimeError RuntimeError::outOfMemory() { return {OutOfMemory, TRANSLATABLE("Runtime", "Out of memory")}; }
RuntimeError RuntimeError::internalError() { return {InternalError, TRANSLATABLE("Runtime", "Internal error")}; }
RuntimeError RuntimeError::subscriptOutOfRange()
{
    return {SubscriptOutOfRange, TRANSLATABLE("Runtime", "Subscript out of range")};
}
RuntimeError RuntimeError::typeMismatch() { return {TypeMismatch, TRANSLATABLE("Runtime", "Type mismatch")}; }
RuntimeError RuntimeError::fileNotFound(const std::string& file)
{
    return {FileNotFound, TRANSLATABLE("Runtime", "File not found"), file};
}
RuntimeError RuntimeError::pathFileAccess(const std::string& file)
{
    return {PathFileAccessError, TRANSLATABLE("Runtime", "Path/File access error"), file};
}
RuntimeError RuntimeError::invalidPicture(const std::string& file)
{
    return {InvalidPicture, TRANSLATABLE("Runtime", "Invalid picture"), file};
}

std::string errorBoxText(const RuntimeError& e, const Translate& translate)
{
    // An empty translate counts as false, and the text is then used unchanged.
    const auto shown = [&](const std::string& text) { return translate ? translate(text) : text; };
    std::string text = shown(TRANSLATABLE("Runtime", "Run-time error '%1':"));
    // The number goes in after translation, so one entry serves every error and a translation may
    // place the mark anywhere; without the mark, no number is shown.
    const std::size_t number = text.find("%1");
    if (number != std::string::npos)
        text.replace(number, 2, std::to_string(e.number()));
    // Error 53 for a.txt ends as: File not found: "a.txt".
    text += "\n\n" + shown(e.text());
    if (!e.file().empty())
        text += ": \"" + e.file() + "\"";
    return text;
}

RuntimeError asRuntimeError(const std::exception_ptr& exception)
{
    try {
        // Rethrowing lets the catch clauses sort the exception by type; the pointer must not be
        // null.
        std::rethrow_exception(exception);
    } catch (const RuntimeError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return RuntimeError::outOfMemory();
    } catch (...) {
        return RuntimeError::internalError();
    }
}
