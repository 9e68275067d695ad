#include "runtime/qt/form_style.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "game/playfield.h"
#include "runtime/qt/program_icon.h"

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
    window->setWindowIcon(programIcon());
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
