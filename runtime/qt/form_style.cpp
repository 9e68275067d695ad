#include "runtime/qt/form_style.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "game/playfield.h"

namespace {

// Liberation Sans (Debian's fonts-liberation2) has Arial's widths, the
// nearest free kin of the small dialog font the windows were laid out for:
// at 11 pixels every caption fits its box and the blanks of the score
// window's header set each title over its column. Without it, fontconfig
// puts a font of the same widths in its place, or a plain sans.
const char* const FormFontFamily = "Liberation Sans";
constexpr int FormFontPixels = 11;

} // namespace

QFont formFont()
{
    QFont font(QString::fromLatin1(FormFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FormFontPixels);
    return font;
}

int px(int twips) { return twips / playfield::TwipsPerPixel; }

QRect pxRect(int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    return {px(leftTwips), px(topTwips), px(widthTwips), px(heightTwips)};
}

void setClientSize(QWidget* client, int widthTwips, int heightTwips)
{
    client->setFixedSize(px(widthTwips), px(heightTwips));
}

void applyFormStyle(QWidget* window, bool taskbarButton)
{
    Qt::WindowFlags flags = (taskbarButton ? Qt::Window : Qt::Tool) | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    window->setWindowFlags(flags);
    window->setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
