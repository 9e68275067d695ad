// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "support/translation_file.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// An element's text, where Qt Linguist writes a carriage return as
// <byte value="xd"/>: x and the character's number in hexadecimal.
QString linguistText(QXmlStreamReader& xml)
{
    QString text;
    // A byte element's own end tag must not stop the loop, since more text may follow it; the
    // enclosing element's end does. A value of "xd" loses its x and parses as hexadecimal d, 13.
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == QLatin1String("byte")) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.atEnd())
            break;
    }
    // Still null if nothing was appended, so an empty translation reads like an absent one.
    return text;
}

} // namespace

QString translationInFile(const QString& language, const char* context, const QString& source)
{
    if (language == QLatin1String("en"))
        return source;
    QFile file(QStringLiteral(SKITTERFALL_TRANSLATIONS "/skitterfall_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QString currentContext, currentSource;
    // A context's name comes before its messages and a source before its translation, so the
    // latest of each identify the translation reached.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            currentContext = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            currentSource = linguistText(xml);
        else if (xml.name() == QLatin1String("translation") && currentContext == QLatin1String(context)
            && currentSource == source)
            return linguistText(xml);
    }
    // Malformed XML ends up here too, as atEnd() turns true after an error.
    return {};
}
