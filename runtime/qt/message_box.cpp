// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

// What a common title bar holds besides the title: the window's icon and the
// minimise, maximise and close buttons, about 24 pixels each, and a margin
// at either end.
constexpr int TitleBarButtons = 4 * 24;
constexpr int TitleBarMargins = 2 * 8;

// A text wider than this is wrapped, as in the desktop's own boxes: half the
// screen, and never more than 500 pixels.
constexpr int WidestText = 500;

int wrapWidth(const QWidget& box)
{
    const QScreen* screen = box.screen();
    return screen ? std::min(screen->availableGeometry().width() / 2, WidestText) : WidestText;
}

} // namespace

int titleBarWidth(const QString& title)
{
    // Title bars mostly set the title in a bold face of the desktop's font.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarButtons + TitleBarMargins;
}

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent)
    : FormDialog(parent, parent == nullptr), icon_(icon)
{
    setWindowTitle(title);
    // The font the desktop gives message boxes, not the one of the game's
    // own windows.
    setFont(QApplication::font("QMessageBox"));

    auto* grid = new QGridLayout(this);
    // The text sits as far from the icon as from the box's edges.
    grid->setHorizontalSpacing(grid->contentsMargins().left());
    int textColumn = 0;
    if (icon == Icon::Critical) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel_ = new QLabel(this);
        iconLabel_->setPixmap(style()
                ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                .pixmap(QSize(size, size), devicePixelRatio()));
        grid->addWidget(iconLabel_, 0, 0, Qt::AlignTop);
        textColumn = 1;
    }
    text_ = new QLabel(text, this);
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text_->setTextInteractionFlags(
        Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    grid->addWidget(text_, 0, textColumn);
    // Any width beyond the text's goes to the right of it.
    grid->setColumnStretch(textColumn, 1);

    // A button of the box's own rather than a standard one, which some
    // desktops' styles give an icon.
    auto* buttons = new QDialogButtonBox(this);
    buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    ok_ = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    ok_->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    grid->addWidget(buttons, 1, 0, 1, textColumn + 1);

    ensurePolished();
    const int wrap = wrapWidth(*this);
    if (text_->sizeHint().width() > wrap) {
        text_->setWordWrap(true);
        text_->setFixedWidth(wrap);
    }
    // The least width the layout allows, or more for the title bar; a
    // wrapped text takes all of it, and at least the height it then needs,
    // centred beside a taller icon as a line or two are.
    const int width = std::max(sizeHint().width(), titleBarWidth(title));
    if (text_->wordWrap()) {
        const int textWidth = wrap + width - sizeHint().width();
        text_->setFixedWidth(textWidth);
        text_->setMinimumHeight(text_->heightForWidth(textWidth));
    }
    setFixedSize(width, sizeHint().height());
}

QString MessageBox::text() const { return text_->text(); }

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    // Escape answers OK, the box's only answer, where the game's dialogs
    // ignore it.
    if (event->matches(QKeySequence::Cancel)) {
        ok_->click();
        return;
    }
    FormDialog::keyPressEvent(event);
}

void showMessageBox(MessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
{
    MessageBox box(icon, title, text, parent);
    box.exec();
}
