#include "runtime/qt/form_style.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "game/playfield.h"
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

namespace {

void centre(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

// A window manager frames a window only once it is shown, and leaves it
// low and to the right by the frame's edges: once the frame is there, the
// window is centred again by it. A window manager that frames windows does
// so before it maps them, so by the first paint the frame is there or none
// comes. A window placed by the compositor alone ignores the move.
class CentreByFrame final : public QObject {
public:
    explicit CentreByFrame(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Paint)
            return false;
        const bool framed = window_->frameGeometry() != window_->geometry();
        if (framed || type == QEvent::Paint) {
            window_->removeEventFilter(this);
            deleteLater();
        }
        if (framed)
            centre(window_);
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void centreOnScreen(QWidget* window)
{
    centre(window);
    if (window->frameGeometry() == window->geometry())
        new CentreByFrame(window);
}
