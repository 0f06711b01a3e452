// A worksheet variant's numbers in the fields: the drawing command reads from them the very
// surface the variant was made with, whichever decimal mark its numbers are written with.
#include "variant_fields.h"

#include "plot_parameters.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace saddleplot {
namespace {

// The variant's fields typed into a window, read as the drawing command reads them.
std::optional<PlotParameters> readVariant(const VariantFields& fields, char mark) {
    testing::TestWindow window;
    for (const VariantFieldText& number : variantFieldTexts(fields))
        window.setFieldText(number.field, number.text);
    return readPlotParameters(window, mark);
}

void expectSameSurface(const PlotParameters& read, const PlotParameters& expected) {
    EXPECT_EQ(read.A, expected.A);
    EXPECT_EQ(read.B, expected.B);
    EXPECT_EQ(read.X0, expected.X0);
    EXPECT_EQ(read.Y0, expected.Y0);
    EXPECT_EQ(read.Z0, expected.Z0);
    EXPECT_EQ(read.P, expected.P);
    EXPECT_EQ(read.Q, expected.Q);
    EXPECT_EQ(read.NX, expected.NX);
    EXPECT_EQ(read.NZ, expected.NZ);
}

// The fields hold the bounding planes x = p and z = q; the command measures them from the
// saddle point, and its counts of planes stay at the start-up 41 and 40 (20 on each side, 20
// below).
TEST(VariantFields, TheDrawingCommandReadsTheWorkedSurface) {
    const struct {
        const char* name;
        char mark;
        VariantFields fields;
        PlotParameters surface;
    } cases[] = {
        {"the comma",
         ',',
         {"2", "1,5", "-1", "0,5", "0", "3,5", "-2,5"},
         {2, 1.5, -1, 0.5, 0, 4.5, -2.5, 20, 20}},
        {"the point",
         '.',
         {"0.5", "3", "2.5", "-4", "1", "5", "-3"},
         {0.5, 3, 2.5, -4, 1, 2.5, -4, 20, 20}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::optional<PlotParameters> read = readVariant(row.fields, row.mark);
        ASSERT_TRUE(read);
        expectSameSurface(*read, row.surface);
    }
}

TEST(VariantFields, EveryVariantIsDrawnAsItWasMade) {
    const std::vector<QuestionKind> kinds(kQuestionKinds.begin(), kQuestionKinds.end());
    for (const char mark : {',', '.'}) {
        for (const WorksheetVariant& variant : makeWorksheet(60, 2027, kinds, mark).variants) {
            SCOPED_TRACE(variant.number);
            const std::optional<PlotParameters> read = readVariant(variant.fields, mark);
            ASSERT_TRUE(read);
            expectSameSurface(*read, variant.parameters);
        }
    }
}

} // namespace
} // namespace saddleplot
