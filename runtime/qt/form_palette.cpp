// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/form_palette.h"

#include <QApplication>
#include <QColor>
#include <QtGlobal>

namespace {

// The light desktop colours the game was drawn in, as Qt's Fusion style has
// them without a theme: what a player saw before any theme reached the game.
// Two are darker, so that they read at 4.5:1: the selection, behind white
// text in a highlighted menu item (Fusion's #308cc6 gives 3.7:1), and the
// hint in an empty text box (Fusion's half-transparent black, 3.8:1).
struct RoleColours {
    QPalette::ColorRole role;
    QRgb active;
    QRgb disabled;
    QRgb inactive;
};

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Face = 0xFFEFEFEF;
constexpr QRgb Greyed = 0xFFBEBEBE;
constexpr QRgb Selection = 0xFF2776A8;
constexpr QRgb Hint = 0xFF666666;

constexpr RoleColours Colours[] = {
    {QPalette::WindowText, Black, Greyed, Black},
    {QPalette::Button, Face, Face, Face},
    {QPalette::Light, White, White, White},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, Greyed, 0xFF9F9F9F},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, Black, Greyed, Black},
    {QPalette::BrightText, White, White, White},
    {QPalette::ButtonText, Black, Greyed, Black},
    {QPalette::Base, White, Face, White},
    {QPalette::Window, Face, Face, Face},
    {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1, 0xFF767676},
    {QPalette::Highlight, Selection, 0xFF919191, Selection},
    {QPalette::HighlightedText, White, White, White},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, Black, Black, Black},
    {QPalette::PlaceholderText, Hint, Hint, Hint},
};

} // namespace

QPalette formPalette()
{
    QPalette palette;
    for (const RoleColours& c : Colours) {
        palette.setColor(QPalette::Active, c.role, QColor::fromRgba(c.active));
        palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
        palette.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.inactive));
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Newer Qt colours some marks with the accent, which is the selection's.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
        palette.setColor(group, QPalette::Accent, palette.color(group, QPalette::Highlight));
#endif
    return palette;
}

QPalette formWindowPalette()
{
    QPalette palette = formPalette();
    palette.setColor(QPalette::Window, Qt::white);
    return palette;
}

// The application's palette takes the place of every palette a platform
// theme gave a kind of control, as Qt documents.
void useFormPalette() { QApplication::setPalette(formPalette()); }
