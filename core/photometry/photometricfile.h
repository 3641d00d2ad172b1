#pragma once
// A maker's photometric file: IES LM-63 (the 1991 form, with or without its
// "IESNA91" line, LM-63-1995, -2002 and -2019) or EULUMDAT (.ldt), read into
// one luminous intensity distribution in candela for the luminaire as tested.
//
//   IES:       I = candela value × multiplier × ballast factor
//                  (× the ballast-lamp factor of the 1991 form)
//   EULUMDAT:  I = cd/klm value × Φ of the first lamp set ÷ 1000 × conversion factor
//
// Reading is in two steps, so that a design can keep the file's text whole:
// readPhotometricText() takes the bytes from disk (at most 4 MiB, no binary,
// UTF-8, GB18030 or Latin-1, any line ending) to Unicode text, and
// parsePhotometricText() reads that text. Each refusal is a one-line Chinese
// reason with the line it concerns; nothing is half read.

#include "core/photometry/distribution.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace vantorel {

inline constexpr qint64 maxPhotometricFileSize = 4 * 1024 * 1024;

enum class PhotometricFormat { Ies, Eulumdat };

// TILT=INCLUDE: the factor on every intensity when the luminaire is tilted
// by an angle [°] from its test position, linear between the listed angles
// and held at the ends.
struct TiltFactors {
    int geometry = 1; // LM-63's lamp-to-luminaire geometry (1–3), kept as read
    std::vector<double> angles;
    std::vector<double> factors;

    double at(double tilt) const;
};

struct PhotometricFile {
    PhotometricFormat format = PhotometricFormat::Ies;
    QString formatName;                 // "IESNA:LM-63-2002", "LM-63-1991", "EULUMDAT"
    IntensityDistribution distribution; // [cd], as tested
    std::optional<TiltFactors> tilt;    // IES TILT=INCLUDE

    // The lamp flux the file states [lm]: lamps × lumens per lamp (IES), the
    // first lamp set's flux (EULUMDAT). For absolute photometry (IES lumens
    // per lamp −1) the luminaire's own flux, the integral of its intensities.
    double lampFlux = 0;
    bool absolute = false;
    double watts = 0; // input watts (IES), the first lamp set's wattage (EULUMDAT); 0 when not given
    // What an EULUMDAT file declares, as fractions (LORL, DFF ÷ 100).
    std::optional<double> declaredLor;
    std::optional<double> declaredDownwardFraction;

    PhotometricSymmetry symmetry = PhotometricSymmetry::None;
    int cPlanes = 0;     // the C-planes whose intensities the file lists
    int gammaAngles = 0; // the γ angles of each plane
    // The largest listed intensity [cd] and where it is (the file's first
    // such entry), C as the file numbers it.
    double maxIntensity = 0;
    double maxIntensityC = 0;
    double maxIntensityGamma = 0;

    // Where the file gives them, else empty. IES: [MANUFAC], [LUMCAT],
    // [LUMINAIRE], [DATE] or [ISSUEDATE]; EULUMDAT: the company line,
    // luminaire number, luminaire name, date/user line.
    QString maker;
    QString catalogueNumber;
    QString luminaireName;
    QString date;
};

// The figures a report or the command line prints of a file.
struct PhotometricSummary {
    double flux = 0;             // Φ of the intensities: the exact integral of the interpolant [lm]
    double lampFlux = 0;         // as the file states [lm]
    double lor = 0;              // Φ ÷ lamp flux
    double downwardFraction = 0; // Φ(γ ≤ 90°) ÷ Φ
    double maxIntensity = 0;     // [cd]
    double maxIntensityC = 0;    // [°]
    double maxIntensityGamma = 0;
    PhotometricSymmetry symmetry = PhotometricSymmetry::None;
    int cPlanes = 0;
    int gammaAngles = 0;
    double watts = 0;
};

PhotometricSummary summarize(const PhotometricFile &file);

// A refusal: the line it concerns (1 = the first; 0 for the file as a whole)
// and why, in Chinese.
struct PhotometricError {
    int line = 0;
    QString reason;
};

// "第 12 行：…" (or the reason alone for line 0): one line to show.
QString describe(const PhotometricError &error);

using PhotometricRead = std::variant<PhotometricFile, PhotometricError>;
using PhotometricText = std::variant<QString, PhotometricError>;

// The bytes of a photometric file as text: refused when larger than
// maxPhotometricFileSize or binary (a NUL, or control characters other than
// tab, form feed, line endings and a closing Ctrl-Z). UTF-8 (with or without
// a byte-order mark) when the bytes are valid UTF-8; else GB18030 when they
// are valid GB18030 with no two-byte character whose second byte is ASCII
// (Latin-1 text such as "é" before a letter reads as such a pair); else
// Latin-1.
PhotometricText decodePhotometricBytes(const QByteArray &bytes);

// The file at path, read as a plain file and decoded as above.
PhotometricText readPhotometricText(const QString &path);

// Reads the text: IES when a line begins with "TILT=" or the first line with
// "IES", EULUMDAT otherwise.
PhotometricRead parsePhotometricText(const QString &text);

// Both steps.
PhotometricRead readPhotometricFile(const QString &path);

} // namespace vantorel
