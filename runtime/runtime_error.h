// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

// An error raised by a runtime service or by the game's own arithmetic. It
// carries the runtime's error number and text and, for file errors, the file.
class RuntimeError : public std::runtime_error {
public:
    enum Number {
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        InternalError = 51,
        FileNotFound = 53,
        PathFileAccessError = 75,
        InvalidPicture = 481,
    };

    RuntimeError(int number, std::string text, std::string file = {});

    int number() const { return number_; }
    const std::string& text() const { return text_; }
    const std::string& file() const { return file_; }

    static RuntimeError overflow();
    static RuntimeError outOfMemory();
    static RuntimeError internalError();
    static RuntimeError subscriptOutOfRange();
    static RuntimeError typeMismatch();
    static RuntimeError fileNotFound(const std::string& file);
    static RuntimeError pathFileAccess(const std::string& file);
    static RuntimeError invalidPicture(const std::string& file);

private:
    int number_;
    std::string text_;
    std::string file_;
};

// The text of the runtime's error box for an error nobody handled, in
// English, or with its texts shown through translate: the error's number and
// file stand as they are.
using Translate = std::function<std::string(const std::string&)>;
std::string errorBoxText(const RuntimeError& e, const Translate& translate = {});

// Any exception as the runtime's error: a RuntimeError as it is, memory that
// ran out as Out of memory, and whatever else (the game raises nothing else)
// as an Internal error.
RuntimeError asRuntimeError(const std::exception_ptr& exception);
