// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A text's translation as translations/skitterfall_LANGUAGE.ts holds it,
// read from the file itself rather than through Qt's translator, so that a
// test's expected text does not come from the calls it tests. English ("en")
// is the source text itself; a text the file lacks gives a null QString.
QString translationInFile(const QString& language, const char* context, const QString& source);
