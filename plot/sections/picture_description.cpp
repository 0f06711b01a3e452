// The picture's long description: the surface, the drawn part and each family with its count
// and its planes' range, in Russian sentences. Core, standard C++ only.
#include "picture_description.h"

#include "plane_section.h"

#include <string_view>

namespace saddleplot {

namespace {

// The Russian noun that goes with a count: 1 сечение, 2 сечения, 5 сечений, 21 сечение.
std::string_view agreeing(std::size_t count, const PictureFamily& family) {
    const std::size_t lastTwo = count % 100, last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return family.many;
    if (last == 1)
        return family.one;
    if (last >= 2 && last <= 4)
        return family.few;
    return family.many;
}

// "от x = −1 до x = 1": the planes of a family, as the readout names a plane. For the axes,
// which have no plane, only the family's name; for the straight lines their count.
std::string familyText(const FamilyDescription& description,
                       const std::optional<PlaneSection>& first,
                       const std::optional<PlaneSection>& last, char separator) {
    const PictureFamily& family = *description.family;
    if (!first || !last) {
        if (family.few.empty())
            return std::string(family.one);
        return std::to_string(description.count) + " " +
               std::string(agreeing(description.count, family));
    }
    if (family.few.empty()) // one curve, named by its plane
        return std::string(family.one) + " " + planeText(*first, separator);
    std::string text = std::to_string(description.count) + " ";
    text += agreeing(description.count, family);
    if (description.count == 1)
        return text + ", " + planeText(*first, separator);
    return text + ", от " + planeText(*first, separator) + " до " + planeText(*last, separator);
}

std::string rangeText(char axis, const ValueRange& range, char separator) {
    return std::string(1, axis) + " от " + sectionNumber(range.from, separator) + " до " +
           sectionNumber(range.to, separator);
}

} // namespace

PictureDescription describePicture(const Drawing& drawing, char separator) {
    const PlotParameters& p = drawing.parameters;
    const Saddle saddle = Saddle::of(p);
    PictureDescription description;
    description.surface = surfaceEquationText(saddle, separator);
    description.saddle = {p.X0, p.Y0, p.Z0};
    description.bounds = {ValueRange{p.X0 - p.P, p.X0 + p.P},
                          ValueRange{p.Y0 - drawing.frame.V, p.Y0 + drawing.frame.V},
                          ValueRange{p.Z0 + p.Q, p.Z0 + drawing.frame.H}};

    std::string& text = description.text;
    text = "Гиперболический параболоид " + description.surface + " с седловой точкой (" +
           sectionNumber(p.X0, separator) + "; " + sectionNumber(p.Y0, separator) + "; " +
           sectionNumber(p.Z0, separator) + "), ограниченный плоскостями " +
           boundingPlanesText(p, separator) + ". Нарисованная часть: " +
           rangeText('x', description.bounds[0], separator) + ", " +
           rangeText('y', description.bounds[1], separator) + ", " +
           rangeText('z', description.bounds[2], separator) +
           "; в косоугольной проекции ось x направлена вправо, ось z вверх, ось y влево вниз. "
           "На рисунке ";
    bool firstFamily = true;
    for (const PictureFamily& family : kPictureFamilies) {
        const std::vector<Curve> curves = curvesOf(family, drawing);
        if (curves.empty())
            continue;
        FamilyDescription told{&family, std::nullopt, curves.size(), {}};
        const auto first = sectionOf(curves.front(), drawing);
        const auto last = sectionOf(curves.back(), drawing);
        if (first && last) {
            told.plane = axisAcross(first->plane);
            told.planes = {first->value(), last->value()};
        }
        text += firstFamily ? "" : "; ";
        text += familyText(told, first, last, separator);
        firstFamily = false;
        description.families.push_back(told);
    }
    text += ".";
    return description;
}

} // namespace saddleplot
