// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/form_style.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "runtime/qt/form_palette.h"
#include "runtime/qt/program_icon.h"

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
    Qt::WindowFlags flags = (taskbarButton ? Qt::Window : Qt::Tool) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    window->setWindowFlags(flags);
    window->setWindowIcon(programIcon());
    // Every colour the window's own, which its controls take over whatever
    // colours the desktop's theme gives their kinds.
    window->setPalette(formWindowPalette());
    window->setAutoFillBackground(true);
}

namespace {

// Where the top left of a frame goes for it to sit in the middle of a screen.
QPoint centredTopLeft(QRect frame, const QScreen& screen)
{
    frame.moveCenter(screen.availableGeometry().center());
    return frame.topLeft();
}

// A window manager frames a window once it is shown, and Qt learns the
// frame, and where the window manager put the window, only as the answers come
// in. So the window is centred again by the first whole frame Qt reports (one
// read while the window manager is still building it does not contain the
// window). A window manager shows a window only once it has framed it, so the
// frame is known by the first exposure at the latest, even where no move comes.
// The frame position is sent even where Qt counts the window there already, so
// the request follows any earlier one still on its way and its answer is the
// last; then the filter goes, and a player who moves the window later is left
// alone. Without a window manager no frame comes and the filter stays idle. A
// window placed by the compositor alone ignores the move.
class CentreByFrame final : public QObject {
    Q_OBJECT

public:
    explicit CentreByFrame(QWidget* window) : QObject(window), window_(window)
    {
        if (QWindow* handle = window->windowHandle())
            handle->installEventFilter(this);
        else
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == window_) {
            // The native window is there once the widget is first shown.
            if (type == QEvent::Show && window_->windowHandle()) {
                window_->removeEventFilter(this);
                window_->windowHandle()->installEventFilter(this);
            }
            return false;
        }
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Expose)
            return false;
        auto* handle = static_cast<QWindow*>(watched);
        const QRect frame = handle->frameGeometry();
        const QRect client = handle->geometry();
        if (frame == client || !frame.contains(client) || !handle->screen())
            return false;
        handle->setFramePosition(centredTopLeft(frame, *handle->screen()));
        handle->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(centredTopLeft(window->frameGeometry(), *screen));
    if (window->frameGeometry() == window->geometry())
        new CentreByFrame(window);
}

#include "form_style.moc"
