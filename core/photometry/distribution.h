#pragma once
// A luminous intensity distribution I(C, γ) in candela over the whole sphere,
// unfolded from the planes a photometric file gives and the symmetry it
// declares.
//
// Angles are degrees in the luminaire's own frame: C counter-clockwise seen
// from above (C = 0° and C = 90° as the file names them), γ from the nadir
// (0°) to the zenith (180°). Between the tabulated angles the distribution is
// bilinear in C and γ, periodic in C over 0–360°, and 0 below the file's first
// and beyond its last γ. Everything else here (the flux, the downward flux)
// is the exact integral of that interpolant.

#include <vector>

namespace vantorel {

// The symmetry a file declares, numbered as EULUMDAT's Isym.
enum class PhotometricSymmetry {
    None = 0,       // every plane 0–360° given
    Rotational = 1, // one plane stands for all
    C0C180 = 2,     // mirror symmetric about the C0–C180 plane: I(C) = I(360° − C)
    C90C270 = 3,    // mirror symmetric about the C90–C270 plane: I(C) = I(180° − C)
    Quadrant = 4,   // both planes: the quarter 0–90° given
};

// One C-plane as a file gives it: intensities [cd] at the file's γ angles.
struct CPlane {
    double C = 0; // [°]
    std::vector<double> intensities;
};

class IntensityDistribution
{
public:
    IntensityDistribution() = default;

    // The distribution the planes give with the symmetry's mirror images
    // added. gammas ascend; each plane holds one intensity per γ; the planes'
    // C lie in [0°, 360°]. Planes missing at 0° and 360° are filled
    // periodically from their neighbours.
    IntensityDistribution(std::vector<double> gammas, const std::vector<CPlane> &planes,
                          PhotometricSymmetry symmetry);

    // I(C, γ) [cd]: C any angle (taken modulo 360°), γ in degrees.
    double intensity(double C, double gamma) const;

    // Φ = ∫∫ I sinγ dγ dC over the sphere [lm].
    double flux() const { return fluxBetween(0, 180); }
    // The flux below the horizontal, γ ≤ 90° [lm].
    double downwardFlux() const { return fluxBetween(0, 90); }
    // The flux between two γ [lm], from the same exact cell integrals.
    double fluxBetween(double gammaFrom, double gammaTo) const;

    // The unfolded table: C from 0° to 360° inclusive, γ as the file lists
    // them, value(c, g) at cAngles()[c], gammaAngles()[g].
    const std::vector<double> &cAngles() const { return cs; }
    const std::vector<double> &gammaAngles() const { return gs; }
    double value(std::size_t c, std::size_t g) const { return values[c * gs.size() + g]; }

    bool isEmpty() const { return values.empty(); }

private:
    std::size_t cCell(double C) const;
    std::size_t gammaCell(double gamma) const;

    std::vector<double> cs, gs;
    std::vector<double> values; // C-major
    // Equal steps allow the cell to be found by one division.
    double cStep = 0, gammaStep = 0;
};

} // namespace vantorel
