// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QLineEdit>
#include <QPushButton>

#include "shell/frm_name.h"
#include "support/while_modal.h"
#include "support/window_active.h"
#include "support/window_test_main.h"

namespace {

struct Controls {
    QLineEdit* txtName = nullptr;
    QPushButton* cmdOK = nullptr;
};

// Asks for a name as the high-score update does, running script on the open
// dialog; the answer is stored in answer.
bool ask(std::optional<std::string>& answer, const std::function<void(FrmName&, const Controls&)>& script)
{
    return whileModal<FrmName>([&] { answer = FrmName::ask(nullptr); },
        [&](FrmName& dialog) {
            const Controls c{dialog.findChild<QLineEdit*>(QStringLiteral("txtName")),
                dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))};
            if (c.txtName && c.cmdOK)
                script(dialog, c);
            else
                QTest::qFail("the dialog lacks txtName or cmdOK", __FILE__, __LINE__);
        });
}

// Types text into widget one key at a time; QTest::keyClicks takes ASCII only.
void type(QWidget* widget, const QString& text)
{
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

class NameDialog : public QObject {
    Q_OBJECT

private slots:
    // The dialog as it opens: caption, size, a taskbar button, the text box
    // and OK where they belong, the text box empty, asking for a name, and
    // focused, OK the default and next in the tab order.
    void opensLaidOutWithTheFocusInTheTextBox()
    {
        std::optional<std::string> answer;
        const bool ran = ask(answer, [](FrmName& dialog, const Controls& c) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("You got a high score! Type in your name..."));
            QCOMPARE(dialog.size(), QSize(313, 41));
            QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
            QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Window);
            QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(dialog.palette().color(QPalette::Window), QColor(Qt::white));

            QCOMPARE(c.txtName->geometry(), QRect(8, 8, 249, 25));
            QVERIFY(c.txtName->text().isEmpty());
            // Title bars cut the long caption; the empty box says it too.
            QCOMPARE(c.txtName->placeholderText(), QStringLiteral("Type in your name"));
            QCOMPARE(c.cmdOK->geometry(), QRect(264, 8, 41, 25));
            QCOMPARE(c.cmdOK->text(), QStringLiteral("OK"));
            QVERIFY(c.cmdOK->isDefault());

            QVERIFY(waitForActive(&dialog));
            QCOMPARE(QApplication::focusWidget(), c.txtName);
            QCOMPARE(c.txtName->nextInFocusChain(), c.cmdOK);
        });
        QVERIFY(ran);
    }

    // OK, by Enter in the text box or by a click, hands back the typed text
    // as UTF-8, an empty text included.
    void okHandsBackTheTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("Return") << "Ann"
                                << "Return" << QByteArray("Ann");
        QTest::newRow("keypad Enter") << "Ann"
                                      << "Enter" << QByteArray("Ann");
        QTest::newRow("click") << "Ann"
                               << "click" << QByteArray("Ann");
        QTest::newRow("beyond ASCII") << QString::fromUtf8("Zoë 日本") << "Return"
                                      << QByteArray("Zo\xc3\xab \xe6\x97\xa5\xe6\x9c\xac");
        QTest::newRow("quotes and commas") << "Jo \"Ace\", Li"
                                           << "Return" << QByteArray("Jo \"Ace\", Li");
        QTest::newRow("empty") << ""
                               << "Return" << QByteArray("");
    }
    void okHandsBackTheTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QByteArray, name);
        std::optional<std::string> answer;
        bool closed = false;
        const bool ran = ask(answer, [&](FrmName& dialog, const Controls& c) {
            QVERIFY(waitForActive(&dialog));
            type(QApplication::focusWidget(), typed);
            if (how == QLatin1String("click"))
                QTest::mouseClick(c.cmdOK, Qt::LeftButton);
            else
                QTest::keyClick(c.txtName, how == QLatin1String("Enter") ? Qt::Key_Enter : Qt::Key_Return);
            closed = !dialog.isVisible();
        });
        QVERIFY(ran);
        QVERIFY(closed);
        QVERIFY(answer.has_value());
        QCOMPARE(QByteArray::fromStdString(*answer), name);
    }

    // Escape is no way out; the close box is, and it hands back nothing.
    void escapeKeepsItOpenTheCloseBoxGivesNoName()
    {
        std::optional<std::string> answer = "not asked";
        const bool ran = ask(answer, [](FrmName& dialog, const Controls& c) {
            QVERIFY(waitForActive(&dialog));
            QTest::keyClicks(c.txtName, QStringLiteral("Ann"));
            QTest::keyClick(c.txtName, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            dialog.close();
        });
        QVERIFY(ran);
        QVERIFY(!answer.has_value());
    }

    // Each show is a new dialog: the name typed last time is gone.
    void startsEmptyEveryTime()
    {
        std::optional<std::string> first;
        QVERIFY(ask(first, [](FrmName&, const Controls& c) {
            c.txtName->setText(QStringLiteral("Ann"));
            QTest::mouseClick(c.cmdOK, Qt::LeftButton);
        }));
        QCOMPARE(first, std::optional<std::string>("Ann"));

        std::optional<std::string> second;
        QString shownAtOpen = "not shown";
        QVERIFY(ask(second, [&](FrmName&, const Controls& c) {
            shownAtOpen = c.txtName->text();
            QTest::mouseClick(c.cmdOK, Qt::LeftButton);
        }));
        QCOMPARE(shownAtOpen, QString());
        QCOMPARE(second, std::optional<std::string>(""));
    }
};

WINDOW_TEST_MAIN(NameDialog)
#include "window_score_name.moc"
