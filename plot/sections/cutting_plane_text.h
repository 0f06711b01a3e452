// The texts of the surface's straight lines and of the sections by any plane, as the readout,
// the renderer and the explorer write them. Every equation of theirs is written here, so that
// one writer serves them all. Core, standard C++ only.
#pragma once

#include "cutting_plane.h"

#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

// «Образующая первого семейства», «Образующая второго семейства».
std::string_view rulingName(RulingFamily family);

// Both equations of a straight line of the surface in the user's coordinates, as on a
// blackboard: "x − y = 0,4; z = 0,4·(x + y)", "(x − 1)/2 + y/1,5 = −1; z − 0,5 = −(x − 1)/2 …".
std::string rulingEquations(const Saddle& saddle, const Ruling& line, char decimalSeparator);

// "2x − z = 1", "0,5x + y + z = −2": the plane's equation, terms with a zero coefficient left out.
std::string planeEquationText(const CuttingPlane& plane, char decimalSeparator);

// "(1; −2; 0,5)": a point or a vector of space.
std::string spaceText(const SpaceVector& point, char decimalSeparator);

// The plane, the section's canonical equation in the plane's coordinates (u, v) and its
// elements there and in space, and the plane's axes, a line each:
// "Сечение плоскостью x + y − z = 0,5", "Гипербола u²/0,7² − (v − 0,3)²/1,2² = 1",
// "действительная ось ∥ u", …, "оси плоскости: u ∥ (…), v ∥ (…), начало (…)".
std::vector<std::string> generalCanonicalText(const GeneralSection& section, char decimalSeparator);

} // namespace saddleplot
