// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/shown_text.h"

#include <string_view>

#include <QCoreApplication>

#include "game/shown_texts.h"

namespace {

// Translates a text first as a whole and, when that changes nothing and it holds CR LF breaks,
// once more line by line.
constexpr std::string_view LineBreak = "\r\n";

QString shownLine(std::string_view line)
{
    // The first prefix that matches wins, so where one prefix begins another, the longer must
    // stand earlier in the list.
    for (std::string_view before : texts::BeforeNumber)
        if (line.starts_with(before))
            return QCoreApplication::translate(texts::Context, before.data())
                + QString::fromUtf8(line.substr(before.size()));
    return QCoreApplication::translate(texts::Context, std::string(line).c_str());
}

} // namespace

QString shownText(const NumberedCaption& caption)
{
    return QCoreApplication::translate(texts::Context, caption.text) + QString::fromStdString(caption.number);
}

QString shownText(const std::string& text)
{
    const QString whole = shownLine(text);
    // A translation equal to its source counts as none: "A\r\nB" is then looked up as "A" and "B",
    // with the break kept.
    if (whole != QString::fromStdString(text) || text.find(LineBreak) == std::string::npos)
        return whole;
    QString lines;
    std::string_view rest = text;
    for (std::size_t end; (end = rest.find(LineBreak)) != std::string_view::npos; rest.remove_prefix(end + 2))
        lines += shownLine(rest.substr(0, end)) + QString::fromUtf8(LineBreak);
    return lines + shownLine(rest);
}
