// The keyboard's walk over the picture's curves, family by family and plane by plane. Form
// layer, standard C++ only.
#include "curve_walk.h"

#include "picture_families.h"
#include "readout.h"

#include <cmath>
#include <vector>

namespace saddleplot {

std::optional<Curve> walkedTo(const Drawing& drawing, std::optional<Curve> from,
                              std::optional<PictureKey> key) {
    std::vector<std::vector<Curve>> families;
    for (const PictureFamily& family : kPictureFamilies)
        families.push_back(curvesOf(family, drawing));
    std::optional<std::size_t> family, index;
    for (std::size_t f = 0; f < families.size() && from && !family; ++f) {
        for (std::size_t i = 0; i < families[f].size(); ++i) {
            if (sameSection(families[f][i], *from)) {
                family = f, index = i;
                break;
            }
        }
    }
    if (!family || !key) {
        if (family)
            return families[*family][*index];
        for (const std::vector<Curve>& curves : families) {
            if (!curves.empty())
                return curves.front();
        }
        return std::nullopt;
    }
    const std::vector<Curve>& curves = families[*family];
    const std::size_t last = curves.size() - 1;
    switch (*key) {
    case PictureKey::Left:
        return curves[*index == 0 ? 0 : *index - 1];
    case PictureKey::Right:
        return curves[std::min(*index + 1, last)];
    case PictureKey::Home:
        return curves.front();
    case PictureKey::End:
        return curves.back();
    case PictureKey::Up:
    case PictureKey::Down:
        break;
    }
    // The family before or after that has curves, at the same place along it: from the middle
    // of one family to the middle of the next.
    const int step = *key == PictureKey::Down ? 1 : -1;
    for (auto next = static_cast<std::ptrdiff_t>(*family) + step;
         next >= 0 && next < static_cast<std::ptrdiff_t>(families.size()); next += step) {
        const std::vector<Curve>& to = families[static_cast<std::size_t>(next)];
        if (to.empty())
            continue;
        const double along = last == 0 ? 0.5 : static_cast<double>(*index) / static_cast<double>(last);
        return to[static_cast<std::size_t>(std::lround(along * static_cast<double>(to.size() - 1)))];
    }
    return curves[*index];
}

} // namespace saddleplot
