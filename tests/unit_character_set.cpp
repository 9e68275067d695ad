// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QTest>

#include <clocale>
#include <cstdlib>

#include <langinfo.h>

#include "shell/character_set.h"

namespace {

const char* const Variables[] = {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME", "LANG", "LANGUAGE"};

QString variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QStringLiteral("(unset)");
}

QStringList variables()
{
    QStringList values;
    for (const char* name : Variables)
        values << QString::fromLatin1(name) + '=' + variable(name);
    return values;
}

// The locale of each category but the character set, as setlocale finds them
// in the environment.
QStringList categoriesBesidesCharacterSet()
{
    QStringList found;
    std::setlocale(LC_ALL, "");
    for (int category : {LC_COLLATE, LC_MESSAGES, LC_MONETARY, LC_NUMERIC, LC_TIME})
        found << QString::fromLocal8Bit(std::setlocale(category, nullptr));
    std::setlocale(LC_ALL, "C");
    return found;
}

} // namespace

// The character set that the game chooses before Qt would, when the
// environment gives none of UTF-8.
class CharacterSet : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        for (const char* name : Variables)
            unsetenv(name);
    }
    void cleanupTestCase() { std::setlocale(LC_ALL, "C"); }

    // Without UTF-8, LC_CTYPE names a UTF-8 locale afterwards, whatever
    // outranked it, and the other categories, LANGUAGE and the numbers among
    // them, are what they were. With UTF-8 nothing changes.
    void onlyTheCharacterSetChanges_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("ctypeAfter");
        QTest::newRow("nothing set, as a login without LANG") << QStringList{} << "C.UTF-8";
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "C.UTF-8";
        QTest::newRow("LANG=POSIX, LANGUAGE=de") << QStringList{"LANG=POSIX", "LANGUAGE=de"} << "C.UTF-8";
        QTest::newRow("LC_CTYPE=C over LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8", "LC_CTYPE=C"} << "C.UTF-8";
        QTest::newRow("LC_ALL=C over LC_MESSAGES and LC_CTYPE")
            << QStringList{"LC_ALL=C", "LC_MESSAGES=C.UTF-8", "LC_CTYPE=C.UTF-8", "LANGUAGE=fr"} << "C.UTF-8";
        QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "(unset)";
        QTest::newRow("LC_ALL=C.UTF-8") << QStringList{"LC_ALL=C.UTF-8", "LANG=C"} << "(unset)";
    }
    void onlyTheCharacterSetChanges()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, ctypeAfter);
        for (const QString& entry : environment)
            setenv(qPrintable(entry.section('=', 0, 0)), qPrintable(entry.section('=', 1)), 1);
        const QStringList categories = categoriesBesidesCharacterSet();
        const QStringList before = variables();
        const QString language = variable("LANGUAGE");

        chooseUtf8CharacterSet();

        QCOMPARE(variable("LC_CTYPE"), ctypeAfter);
        QVERIFY2(std::setlocale(LC_ALL, ""), "the environment names a locale the system does not have");
        QCOMPARE(QString::fromLatin1(nl_langinfo(CODESET)), QStringLiteral("UTF-8"));
        QCOMPARE(categoriesBesidesCharacterSet(), categories);
        QCOMPARE(variable("LANGUAGE"), language);
        if (ctypeAfter == QLatin1String("(unset)"))
            QCOMPARE(variables(), before);
    }
};

QTEST_APPLESS_MAIN(CharacterSet)
#include "unit_character_set.moc"
