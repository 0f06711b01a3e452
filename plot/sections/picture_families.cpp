// The picture's curves gathered into the families a person names, each in the order of its
// planes. Core, standard C++ only.
#include "picture_families.h"

#include "plane_section.h"
#include "readout.h"

#include <algorithm>
#include <utility>

namespace saddleplot {

std::vector<Curve> curvesOf(const PictureFamily& family, const Drawing& drawing) {
    std::vector<std::pair<double, Curve>> planes; // the plane relative to the saddle point
    for (const Family member : family.drawingFamilies()) {
        const IndexRange range = factsOf(member).indices(drawing); // none where not drawn
        for (std::int32_t index = range.first; index <= range.last; ++index) {
            const Curve curve{member, index};
            if (!planes.empty() && sameSection(planes.back().second, curve))
                continue;
            const auto section = sectionOf(curve, drawing); // none for an axis or a line
            planes.emplace_back(section ? section->at : 0.0, curve);
        }
    }
    std::stable_sort(planes.begin(), planes.end(),
                     [](const auto& one, const auto& two) { return one.first < two.first; });
    std::vector<Curve> curves;
    curves.reserve(planes.size());
    for (const auto& [at, curve] : planes)
        curves.push_back(curve);
    return curves;
}

const PictureFamily& pictureFamilyOf(Family family) {
    const auto found = std::find_if(
        kPictureFamilies.begin(), kPictureFamilies.end(), [family](const PictureFamily& row) {
            const auto members = row.drawingFamilies();
            return std::find(members.begin(), members.end(), family) != members.end();
        });
    return *found;
}

namespace {

constexpr bool everyFamilyHasARow() {
    for (const FamilyFacts& facts : kFamilies) {
        bool found = false;
        for (const PictureFamily& row : kPictureFamilies) {
            for (std::size_t at = 0; at < row.memberCount; ++at)
                found = found || row.members[at] == facts.family;
        }
        if (!found)
            return false;
    }
    return true;
}
static_assert(everyFamilyHasARow(), "every curve of the picture can be walked to and told");

} // namespace

} // namespace saddleplot
