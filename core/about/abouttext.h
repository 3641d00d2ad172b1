#pragma once
// The about text: read from the delivered file, and the formatting the about
// tab applies to it. Offsets here count each line break as two characters
// (CR, LF), as the text is built; a text document that holds one separator
// per line break maps them with toDocumentPosition.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vantorel {

// Splits the file's bytes into lines: a line ends at a carriage return, with
// or without a following line feed; a line feed alone stays part of the
// line. Each line is decoded from GB18030 (a superset of GBK); nothing when
// the system has no GB18030 decoder.
std::optional<QStringList> splitAboutLines(const QByteArray &bytes);

// The lines of the about file, or nothing when it cannot be read or decoded.
std::optional<QStringList> readAboutFile(const QString &path);

// Decodes GB18030 bytes; each byte that begins no valid character becomes
// U+FFFD, as does a character cut off at the end. Nothing, with a
// warning, when the system has no GB18030 decoder: the text is never read
// in some other encoding instead.
std::optional<QString> decodeGb18030(QByteArrayView bytes);

struct AboutRange {
    int start; // offset, line breaks counting two
    int length;
};

// The body range (10 pt bold 宋体) and the red heading ranges of the box's
// text `crlfText` (line breaks as CR LF), in the order they are applied.
// Both are read from the text itself and cover whole paragraphs, never their
// line breaks: the body is every paragraph that begins within its first 1600
// characters, and a heading is a paragraph that opens with a Chinese ordinal
// and "、" ("一、软件简介…"). An edit of the text moves them with it and can
// never cut a word in two.
AboutRange aboutBodyRange(const QString &crlfText);
std::vector<AboutRange> aboutHeadingRanges(const QString &crlfText);

// Position in a document that holds `crlfText` with every CR LF pair as one
// separator, for an offset counted in `crlfText`.
int toDocumentPosition(const QString &crlfText, int offset);

} // namespace vantorel
