// Millimetres per drawing unit for the $INSUNITS codes of DXF.
#include "files/dxf_units.h"

#include <array>
#include <cstddef>

namespace plandrax {

double millimetresPerUnit(int32_t insUnits) {
    // Codes 0 .. 21: unitless, inch, foot, mile, mm, cm, m, km, microinch, mil, yard, angstrom,
    // nanometre, micron, decimetre, decametre, hectometre, gigametre, astronomical unit,
    // light year, parsec, US survey foot.
    static constexpr std::array<double, 22> factors{1.0,
                                                    25.4,
                                                    304.8,
                                                    1609344.0,
                                                    1.0,
                                                    10.0,
                                                    1000.0,
                                                    1e6,
                                                    2.54e-5,
                                                    0.0254,
                                                    914.4,
                                                    1e-7,
                                                    1e-6,
                                                    1e-3,
                                                    100.0,
                                                    1e4,
                                                    1e5,
                                                    1e12,
                                                    1.495978707e14,
                                                    9.4607304725808e18,
                                                    3.0856775814913673e19,
                                                    304.8006096};
    return insUnits >= 0 && insUnits < int32_t(factors.size()) ? factors[std::size_t(insUnits)]
                                                               : 1.0;
}

} // namespace plandrax
