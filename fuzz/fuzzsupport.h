#pragma once
// Shared by the fuzz harnesses: how the fuzzer's bytes become field texts
// and how a broken property stops the run with something a reader can act on.

#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The bytes as UTF-8 fields split at the unit separator 0x1F; invalid UTF-8
// arrives as replacement characters, as it would from a pasted text.
inline QList<QString> fields(const std::uint8_t *data, std::size_t size, qsizetype count)
{
    QList<QString> out;
    const char *bytes = reinterpret_cast<const char *>(data);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size && out.size() < count; ++i) {
        if (i == size || bytes[i] == '\x1f') {
            out << QString::fromUtf8(bytes + start, qsizetype(i - start));
            start = i + 1;
        }
    }
    while (out.size() < count)
        out << QString();
    return out;
}

// A text as C escapes, short enough to read in a failure report.
inline QByteArray shown(QStringView text)
{
    QByteArray out;
    for (const QChar c : text.first(std::min<qsizetype>(text.size(), 200))) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f && u != '\\')
            out += char(u);
        else
            out += QByteArray("\\u") + QByteArray::number(u, 16).rightJustified(4, '0');
    }
    if (text.size() > 200)
        out += "...";
    return out;
}

[[noreturn]] inline void fail(const char *file, int line, const char *condition, const QByteArray &detail)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n  %s\n", file, line, condition, detail.constData());
    std::abort();
}

} // namespace fuzz

// FUZZ_CHECK(condition, detail): detail is any expression giving a QByteArray.
#define FUZZ_CHECK(condition, detail)                                                                          \
    do {                                                                                                       \
        if (!(condition))                                                                                      \
            ::fuzz::fail(__FILE__, __LINE__, #condition, (detail));                                            \
    } while (false)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
