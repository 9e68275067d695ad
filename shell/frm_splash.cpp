#include "shell/frm_splash.h"

#include <QKeyEvent>

#include "runtime/qt/form_style.h"
#include "runtime/qt/picture_box.h"

namespace {

constexpr int ClientWidth = 6585;
constexpr int ClientHeight = 4170;
// A little larger than the client area, so that the picture box covers all of it.
constexpr int PictureWidth = 6615;
constexpr int PictureHeight = 4215;

// The picture box: a click on it closes the splash.
class PicSplash final : public PictureBox {
public:
    explicit PicSplash(QDialog* splash) : PictureBox(splash), splash_(splash) {}

protected:
    void mousePressEvent(QMouseEvent*) override { splash_->accept(); }

private:
    QDialog* splash_;
};

} // namespace

FrmSplash::FrmSplash(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Welcome!"));
    applyFormStyle(this, false);
    setClientSize(this, ClientWidth, ClientHeight);
    auto* picSplash = new PicSplash(this);
    picSplash->setGeometry(pxRect(0, 0, PictureWidth, PictureHeight));
    picSplash->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picSplash->setPicture(QPixmap(QStringLiteral(":/pictures/splash.png")));
}

void FrmSplash::mousePressEvent(QMouseEvent*) { accept(); }

// The splash has no buttons: Escape and Enter do not dismiss it, only a click
// or the close box do.
void FrmSplash::keyPressEvent(QKeyEvent* event) { event->ignore(); }
