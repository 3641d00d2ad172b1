#pragma once
// How both reports write a calculation a reviewer can check by hand: every
// formula line gives the formula, the numbers put into it and its result,
//   "       Q = W × H ÷ V = 40 × 10 ÷ 12 = 33.3333 Ah".
// A value typed in a field appears as typed (normalised: up to 15
// significant digits); every other number with four decimals or six
// significant figures, whichever shows more, and where a later line needs
// them, more digits of a value it carries on, so that each line recomputed
// from its own printed numbers comes within half a unit of the last printed
// place of its result (the calculation itself carries full precision). No
// number is written with an exponent: one too large for plain digits is
// "超出范围", and a step that reads it is not computed. A step that cannot be
// computed says why and that it counts as 0 further on. Numbers are written
// in one form throughout: decimal point, no grouping.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <optional>

namespace vantorel {

// What a report writes for a value no double can hold.
QString outOfRangeText();

// Whether a value can be written in plain digits: finite and below 10^15.
bool printable(double value);

// A computed value as a line gives it: four decimals or six significant
// figures, whichever shows more, and `extra` digits beyond; no trailing
// zeros; outOfRangeText() when not printable.
QString figure(double value, int extra = 0);

// The same inside an expression, a negative value in brackets: "(-1.4)".
QString term(double value, int extra = 0);

// A typed value as the report repeats it: up to 15 significant digits in
// plain form; outOfRangeText() when not printable.
QString typedValue(double value);

// The same inside an expression, a negative value in brackets.
QString typedTerm(double value);

// The value of an expression as a line prints it ("33.3333 × (3 + 1) ÷ 0.75"):
// numbers, + − × ÷ and brackets; none when it does not read as one.
std::optional<double> evaluateExpression(QStringView expression);

// Width in half-width columns: a Chinese character takes two.
qsizetype columns(const QString &text);

// "<indent><formula> = <withValues> = <result> <unit>"; a line wider than
// the page continues on a new line under the formula's first "=".
QString formulaLine(const QString &indent, const QString &formula, const QString &withValues, double result,
                    const QString &unit);

// The same with the values written by `withValues(extra)`: with the fewest
// extra digits of the carried values that recompute the printed result
// within half a unit of its last place.
QString formulaLine(const QString &indent, const QString &formula,
                    const std::function<QString(int extra)> &withValues, double result, const QString &unit);

// lead, separator and rest on one line, or, wider than the page, rest on a
// new line indented two columns more than lead (the separator's blanks
// dropped at the break).
QString fitLine(const QString &lead, const QString &separator, const QString &rest);

// "<indent><formula>，<reason>，无法计算，按 0 计", the reason on a line of its
// own when the page is too narrow for both.
QString failedLine(const QString &indent, const QString &formula, const QString &reason);

// A quantity a formula reads, by its symbol.
struct Operand {
    QString symbol;
    double value;
    bool leftEmpty = false; // its field was empty (and reads as 0)
};

// Why a step could not be computed: the first operand no double holds
// ("H 超出范围"), else the first divisor that is zero ("除数 V = 0"), else
// the result was too large ("结果超出范围").
QString whyNotComputed(std::initializer_list<Operand> operands, std::initializer_list<Operand> divisors);

// Whether any operand is not finite.
bool anyOutOfRange(std::initializer_list<Operand> operands);

// The note, once under the calculation heading, that the lines round only
// what they print.
QString precisionNote();

} // namespace vantorel
