// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/checked_array.h"
#include "runtime/conversions.h"
#include "runtime/integer.h"
#include "runtime/runtime_error.h"

// Checks the runtime's number conversions, its 16-bit Integer, Right and CheckedArray against
// tables of expected results. Qt Test calls each _data slot to fill a table, then runs the slot of
// the same name once per row, where QFETCH reads the columns by name. Calls expected to fail go
// through errorOf, which turns a thrown RuntimeError into its number for the row to compare. One
// slot has no table: it compares Str with printfStr over some 400,000 doubles in both signs. The
// declaration here lets a table column hold an optional string.
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Str as it was written first, with the C library's "%.15G" in the C
// locale, whatever the process's locale is.
std::string printfStr(double n)
{
    // Built on the first call and kept for the rest of the process, because the reference is asked
    // for some 800,000 texts.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // uselocale changes the locale of the calling thread only and returns the one before, which is
    // put back after the print so that Str still runs under the process's own locale.
    const locale_t previous = uselocale(cLocale);
    // The longest result, such as "-1.79769313486232E+308", has 22 characters and its end mark.
    char buf[40];
    // -0.0 == 0 holds, so negative zero is replaced by plain zero here and never prints as "-0".
    std::snprintf(buf, sizeof buf, "%.15G", n == 0 ? 0.0 : n);
    uselocale(previous);
    std::string text = buf;
    // rfind with start position 0 can match only at the front, so this asks whether the text
    // starts with "0.". 0.5 becomes ".5" and -0.5 becomes "-.5", while a bare "0" has no point and
    // stays.
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    // Comparisons with NaN are false, so NaN gets no blank, while positive infinity does.
    return (n >= 0 || text == "0" ? " " : "") + text;
}

// The error number a call raises, or 0 when it raises none.
template <class Call>
int errorOf(Call&& call)
{
    // Only RuntimeError is turned into a number. Another exception type leaves this function, so
    // it cannot pass for a call that succeeded.
    try {
        call();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs a table with its test by name
// alone, so renaming one means renaming both. The class has no fields, so no slot depends on what
// another left behind.
class Conversions : public QObject {
    Q_OBJECT

private slots:
    // Numbers shown to the player: one blank before a number that is not
    // negative, none before a minus sign, and no zero before the point.
    void strOfInteger_data()
    {
        // Columns come before rows, and each row streams its values in column order with the
        // column's exact type; a double column needs 5.0, not 5.
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("positive") << 12 << " 12";
        QTest::newRow("zero") << 0 << " 0";
        QTest::newRow("negative") << -5 << "-5";
        QTest::newRow("largest") << 32767 << " 32767";
        // 32768 does not fit in 16 bits, so a conversion that first negated the Integer would
        // overflow on this row.
        QTest::newRow("smallest") << -32768 << "-32768";
    }
    void strOfInteger()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(q(Str(Integer(n))), text);
    }

    void strOfDouble_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 5.0 << " 5";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative zero") << -0.0 << " 0";
        QTest::newRow("half") << 0.5 << " .5";
        QTest::newRow("negative half") << -0.5 << "-.5";
        QTest::newRow("fraction") << 12.25 << " 12.25";
        QTest::newRow("negative whole") << -99.0 << "-99";
        // Fifteen significant digits are kept and the last is rounded, so the endless sixes end in
        // 7.
        QTest::newRow("fifteen digits") << 2.0 / 3.0 << " .666666666666667";
        // The exponent form starts once the decimal exponent reaches 15 or falls below -4, and it
        // has at least two exponent digits, hence "1E-05" in the next row.
        QTest::newRow("large") << 1e20 << " 1E+20";
        QTest::newRow("small") << 1e-5 << " 1E-05";
    }
    void strOfDouble()
    {
        QFETCH(double, n);
        QFETCH(QString, text);
        QCOMPARE(q(Str(n)), text);
    }

    // Str keeps every byte of printf's "%.15G" in the C locale, also when
    // the process runs under a locale with a decimal comma: at the limits
    // of the two forms, of rounding and of the type, and for random doubles
    // of every exponent and of few digits.
    void strOfDoubleIsPrintfInTheCLocale()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The first values sit on both sides of the switch between the two forms, which is decided
        // after rounding to 15 digits: 0.000099999999999999995 rounds up to .0001 and stays fixed,
        // while 999999999999999.5 rounds up to 1E+15.
        std::vector<double> values{0.0001, 0.00001, 0.000099999999999999995, 1e14, 1e15, 999999999999999.0,
            999999999999999.5, 9999999999999994.0, 0.1 + 0.2, 1.0 / 3.0, 123456789012345678.0,
            std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
            std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(), nan, -nan, 0.9, 2.5,
            32767.5, -32768.5};
        // The fixed seed gives every run of one build the same doubles, so a failure can be
        // repeated.
        std::mt19937_64 random(20251222);
        for (int i = 0; i < 200000; ++i) {
            // Random bits read as a double reach every exponent, including subnormals, infinities
            // and NaNs, which random decimal numbers would not.
            values.push_back(std::bit_cast<double>(random()));
            // Whole numbers from -1000000 to 1000000 over a power of ten up to 10^7 give short
            // decimals, such as 250000 / 10^5 = 2.5, whose trailing zeros must go. The cast to a
            // signed type comes before the subtraction, which would otherwise wrap for the lower
            // half.
            values.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000)
                / std::pow(10.0, static_cast<double>(random() % 8)));
        }
        for (const double n : values) {
            for (const double signed_ : {n, -n}) {
                const std::string expected = printfStr(signed_);
                // The texts are compared, not the numbers, so NaN can be checked too. The first
                // mismatch ends the test, and its message gives the input with 17 digits, enough
                // to identify one double.
                if (Str(signed_) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1: Str gives \"%2\", printf \"%3\"")
                            .arg(signed_, 0, 'g', 17)
                            .arg(q(Str(signed_)), q(expected))));
            }
        }
    }

    // What the level select writes into the caption for each typed text;
    // nothing for a text that is no number.
    void strOfText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<std::string>>("text");
        QTest::newRow("5") << "5" << std::optional<std::string>(" 5");
        QTest::newRow("05") << "05" << std::optional<std::string>(" 5");
        QTest::newRow("12") << "12" << std::optional<std::string>(" 12");
        QTest::newRow("-5") << "-5" << std::optional<std::string>("-5");
        QTest::newRow("0") << "0" << std::optional<std::string>(" 0");
        QTest::newRow("-0") << "-0" << std::optional<std::string>(" 0");
        QTest::newRow("99") << "99" << std::optional<std::string>(" 99");
        QTest::newRow(".5") << ".5" << std::optional<std::string>(" .5");
        QTest::newRow("5.") << "5." << std::optional<std::string>(" 5");
        QTest::newRow("blank then 7") << " 7" << std::optional<std::string>(" 7");
        QTest::newRow("empty") << "" << std::optional<std::string>();
        QTest::newRow("letter") << "a" << std::optional<std::string>();
        QTest::newRow("lone minus") << "-" << std::optional<std::string>();
        QTest::newRow("lone point") << "." << std::optional<std::string>();
        // The text must be a number as a whole, unlike for Val, which reads 12 out of "12abc".
        QTest::newRow("digit then letter") << "5a" << std::optional<std::string>();
    }
    void strOfText()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<std::string>, text);
        QCOMPARE(StrOfText(typed.toStdString()), text);
    }

    // The leading number of a text; whatever follows it is ignored.
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << "12" << 12.0;
        QTest::newRow("leading blanks") << "   7" << 7.0;
        QTest::newRow("leading tab") << "\t8" << 8.0;
        QTest::newRow("caption end") << " 5" << 5.0;
        QTest::newRow("minus") << "-5" << -5.0;
        QTest::newRow("plus") << "+4" << 4.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("second point ends it") << "1.5.3" << 1.5;
        // Reading skips the blank, takes -3.5 times 10^2 and stops at the x, which gives -350.
        QTest::newRow("exponent") << " -3.5e2x" << -350.0;
        QTest::newRow("capital exponent") << "2E3" << 2000.0;
        QTest::newRow("negative exponent") << "25e-1" << 2.5;
        QTest::newRow("exponent without digits") << "4e" << 4.0;
        QTest::newRow("trailing text") << "12abc" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "   " << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("lone minus") << "-" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("exponent alone") << "e5" << 0.0;
        // The d counts as an exponent marker just like e; if it ended the number, the result would
        // be 1.
        QTest::newRow("too small is zero") << "1d-444444" << 0.0;
        QTest::newRow("too small, negative") << "-1e-999" << -0.0;
        // A number too large for a double is no error here: Val returns infinity, and a
        // RuntimeError would fail the row.
        QTest::newRow("too large is infinite") << "1e999" << qInf();
        QTest::newRow("too large, negative") << "-1e999" << -qInf();
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // QCOMPARE allows doubles a relative difference of about one part in 10^12, but an
        // expected zero matches only zero.
        QCOMPARE(Val(text.toStdString()), value);
    }

    // Round to nearest, ties to the even neighbour; outside the Integer
    // range after rounding it is Overflow (error 6).
    void cint_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("rounded");
        // A row with an error has 0 in the rounded column just to fill it; the test does not
        // compare it.
        QTest::addColumn<int>("error");
        QTest::newRow("0.5") << 0.5 << 0 << 0;
        QTest::newRow("1.5") << 1.5 << 2 << 0;
        QTest::newRow("2.5") << 2.5 << 2 << 0;
        QTest::newRow("-0.5") << -0.5 << 0 << 0;
        QTest::newRow("-1.5") << -1.5 << -2 << 0;
        QTest::newRow("-2.5") << -2.5 << -2 << 0;
        QTest::newRow("below a half") << 2.4999 << 2 << 0;
        QTest::newRow("above a half") << 2.5001 << 3 << 0;
        QTest::newRow("negative above a half") << -2.5001 << -3 << 0;
        QTest::newRow("32767.4") << 32767.4 << 32767 << 0;
        // The tie goes to the even neighbour 32768, one past the top.
        QTest::newRow("32767.5 rounds up out of range") << 32767.5 << 0 << int(RuntimeError::Overflow);
        // The input lies below -32768, but its tie goes to the even -32768, which fits. Checking
        // the range before rounding would reject it.
        QTest::newRow("-32768.5 rounds to -32768") << -32768.5 << -32768 << 0;
        QTest::newRow("-32768.6") << -32768.6 << 0 << int(RuntimeError::Overflow);
        QTest::newRow("40000") << 40000.0 << 0 << int(RuntimeError::Overflow);
        QTest::newRow("-40000") << -40000.0 << 0 << int(RuntimeError::Overflow);
        // NaN is neither below the minimum nor above the maximum, so a check that only looks for
        // those two would let it through.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0 << int(RuntimeError::Overflow);
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0 << int(RuntimeError::Overflow);
    }
    void cint()
    {
        QFETCH(double, x);
        QFETCH(int, rounded);
        QFETCH(int, error);
        Integer result;
        QCOMPARE(errorOf([&] { result = CInt(x); }), error);
        if (error == 0)
            QCOMPARE(result.value(), rounded);
    }

    // Int is the floor, also below zero.
    void intIsFloor_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("floor");
        QTest::newRow("fraction") << 2.7 << 2.0;
        QTest::newRow("whole") << 3.0 << 3.0;
        // Cutting off the fraction would give 0 here; the floor is -1.
        QTest::newRow("negative fraction") << -0.5 << -1.0;
        // The float is widened before the multiplication, which gives about 24.5, so the floor is
        // 24 however 0.245 was rounded.
        QTest::newRow("percentile roll") << static_cast<double>(0.245f) * 100 << 24.0;
    }
    void intIsFloor()
    {
        QFETCH(double, x);
        QFETCH(double, floor);
        QCOMPARE(Int(x), floor);
    }

    // Integer arithmetic is 16-bit: a result outside -32768..32767 is
    // Overflow, never a wrapped value.
    void integerArithmetic_data()
    {
        // The signs stand for the binary operators, 'a' and 's' for += and -=, and 'n' for
        // negation, which ignores b.
        QTest::addColumn<char>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("error");
        const int overflow = RuntimeError::Overflow;
        QTest::newRow("sum at the top") << '+' << 32766 << 1 << 32767 << 0;
        QTest::newRow("sum past the top") << '+' << 32767 << 1 << 0 << overflow;
        QTest::newRow("sum past the bottom") << '+' << -32768 << -1 << 0 << overflow;
        QTest::newRow("difference at the bottom") << '-' << -32767 << 1 << -32768 << 0;
        QTest::newRow("difference past the bottom") << '-' << -32768 << 1 << 0 << overflow;
        QTest::newRow("difference past the top") << '-' << 32767 << -1 << 0 << overflow;
        // 181 * 181 = 32761 still fits, while 182 * 181 = 32942 in the next row does not.
        QTest::newRow("product in range") << '*' << 181 << 181 << 32761 << 0;
        QTest::newRow("product past the top") << '*' << 182 << 181 << 0 << overflow;
        QTest::newRow("negative product past the bottom") << '*' << -200 << 200 << 0 << overflow;
        QTest::newRow("product reaching the bottom") << '*' << -16384 << 2 << -32768 << 0;
        QTest::newRow("level time at the highest level") << '*' << 3271 << 10 << 32710 << 0;
        QTest::newRow("compound sum past the top") << 'a' << 32000 << 1000 << 0 << overflow;
        QTest::newRow("compound difference past the bottom") << 's' << -32000 << 1000 << 0 << overflow;
        QTest::newRow("negating the smallest") << 'n' << -32768 << 0 << 0 << overflow;
    }
    void integerArithmetic()
    {
        QFETCH(char, op);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, result);
        QFETCH(int, error);
        // The operands are built outside errorOf, so a and b must themselves be in range; only the
        // operation may overflow.
        Integer x(a);
        const Integer y(b);
        Integer r;
        QCOMPARE(errorOf([&] {
            // A new letter in the table needs its own case here; without one no operation runs and
            // the error stays 0.
            switch (op) {
            case '+': r = x + y; break;
            case '-': r = x - y; break;
            case '*': r = x * y; break;
            case 'a': r = x += y; break;
            case 's': r = x -= y; break;
            case 'n': r = -x; break;
            }
        }),
            error);
        if (error == 0)
            QCOMPARE(r.value(), result);
    }

    // Storing a number outside the range overflows as well.
    void integerConstruction_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("error");
        QTest::newRow("largest") << 32767 << 0;
        QTest::newRow("smallest") << -32768 << 0;
        QTest::newRow("one above") << 32768 << int(RuntimeError::Overflow);
        QTest::newRow("one below") << -32769 << int(RuntimeError::Overflow);
        QTest::newRow("far above") << 100000 << int(RuntimeError::Overflow);
    }
    void integerConstruction()
    {
        QFETCH(int, n);
        QFETCH(int, error);
        Integer stored;
        // The Integer is built inside the call, so an overflow raised by its constructor is caught
        // and counted.
        QCOMPARE(errorOf([&] { stored = Integer(n); }), error);
        if (error == 0)
            QCOMPARE(stored.value(), n);
    }

    // The level select reads back the last two characters of the caption.
    void right_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("last");
        // Str puts a blank before 5, so the last two characters are " 5", which Val reads as 5;
        // with " 12" the blank falls outside them.
        QTest::newRow("blank and digit") << "Level  5" << 2 << " 5";
        QTest::newRow("two digits") << "Level  12" << 2 << "12";
        QTest::newRow("minus and digit") << "Level -5" << 2 << "-5";
        // Asking for more characters than there are gives the whole text, not an error.
        QTest::newRow("shorter than n") << "ab" << 5 << "ab";
        QTest::newRow("as long as n") << "ab" << 2 << "ab";
        QTest::newRow("none") << "abc" << 0 << "";
        QTest::newRow("empty text") << "" << 2 << "";
    }
    void right()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, last);
        QCOMPARE(q(Right(text.toStdString(), n)), last);
    }

    // An index with no element is "Subscript out of range" (error 9), for
    // reading and writing alike; the array keeps its elements.
    void checkedArrayIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("error");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 10 << 0;
        QTest::newRow("one past the end") << 11 << int(RuntimeError::SubscriptOutOfRange);
        QTest::newRow("negative") << -1 << int(RuntimeError::SubscriptOutOfRange);
    }
    void checkedArrayIndex()
    {
        QFETCH(int, index);
        QFETCH(int, error);
        CheckedArray<Integer, 11> items;
        // The elements get 100 to 110, all different and none equal to the 7 written below, so a
        // write to a wrong place shows.
        for (int i = 0; i < items.size(); ++i)
            items[i] = i + 100;
        // The copy has to be taken before the write, as it is what the array is compared with
        // after a failed one.
        const CheckedArray<Integer, 11> before = items;

        QCOMPARE(errorOf([&] { items[index] = 7; }), error);
        // Going through a const reference picks the reading operator, so both forms of the index
        // check are tested.
        const auto& readOnly = items;
        Integer read;
        QCOMPARE(errorOf([&] { read = readOnly[index]; }), error);
        if (error == 0) {
            QCOMPARE(read.value(), 7);
        } else {
            // A rejected write must leave all eleven elements as they were, not just avoid the one
            // asked for.
            QVERIFY(items == before);
        }
    }
};

// Supplies main with a QCoreApplication, so the test needs no display. The .moc include after it
// is required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(Conversions)
#include "unit_conversions.moc"
