// The fields and options by number, as the page hands them over from JavaScript.
#include "plot_window.h"

#include <gtest/gtest.h>

namespace saddleplot {
namespace {

// The page numbers its fields and options from 0: only those of real controls are taken.
TEST(ControlNumbers, OnlyThoseOfRealControlsAreTaken) {
    EXPECT_EQ(fieldAt(0), Field::Edit1);
    EXPECT_EQ(fieldAt(8), Field::Edit9);
    EXPECT_EQ(optionAt(2), Option::CheckBox3);
    for (const int outside : {-1, 9, 1 << 30})
        EXPECT_FALSE(fieldAt(outside)) << outside;
    for (const int outside : {-1, 3})
        EXPECT_FALSE(optionAt(outside)) << outside;
}

} // namespace
} // namespace saddleplot
