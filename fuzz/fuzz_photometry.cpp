// The photometric file readers on any bytes: a file that reads gives finite,
// non-negative intensities everywhere, a finite flux and counts that match
// its table, and a grid over it stays finite; a refusal has a one-line
// reason with a line inside the file.
#include "core/photometry/roadgrid.h"
#include "fuzzsupport.h"

#include <cmath>

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PhotometricText text = decodePhotometricBytes(bytes);
    if (const auto *error = std::get_if<PhotometricError>(&text)) {
        FUZZ_CHECK(!describe(*error).isEmpty(), QByteArray("refused without a reason"));
        return 0;
    }
    const QString &decoded = std::get<QString>(text);
    const PhotometricRead read = parsePhotometricText(decoded);
    if (const auto *error = std::get_if<PhotometricError>(&read)) {
        const QString said = describe(*error);
        FUZZ_CHECK(!error->reason.isEmpty() && !said.contains(u'\n'), fuzz::shown(said));
        FUZZ_CHECK(error->line >= 0 && error->line <= decoded.size() + 1, fuzz::shown(said));
        return 0;
    }
    const PhotometricFile &file = std::get<PhotometricFile>(read);
    const PhotometricSummary summary = summarize(file);
    FUZZ_CHECK(std::isfinite(summary.flux) && summary.flux >= 0, QByteArray::number(summary.flux));
    FUZZ_CHECK(std::isfinite(summary.lampFlux), QByteArray::number(summary.lampFlux));
    FUZZ_CHECK(file.gammaAngles >= 2 && file.cPlanes >= 1, QByteArray("counts"));
    FUZZ_CHECK(std::size_t(file.gammaAngles) == file.distribution.gammaAngles().size(), QByteArray("γ count"));
    for (double C = -45; C <= 400; C += 37.7)
        for (double gamma = 0; gamma <= 180; gamma += 11.3) {
            const double I = file.distribution.intensity(C, gamma);
            FUZZ_CHECK(std::isfinite(I) && I >= 0, QByteArray::number(I));
        }
    RoadGeometry road;
    road.rows = PoleRows::Staggered;
    road.W = 7;
    road.S = 25;
    road.h = 8;
    road.b = 1.2;
    road.a = 0.5;
    road.tilt = 10;
    road.lanes = 2;
    const RoadGrid grid = computeRoadGrid(file, road);
    FUZZ_CHECK(grid.points.size() == 60, QByteArray("points"));
    FUZZ_CHECK(std::isfinite(grid.eav) && std::isfinite(grid.U), QByteArray::number(grid.eav));
    return 0;
}
