#pragma once

namespace saddleplot {

// The decimal separator of the user's locale, read once at start-up and handed to the
// drawing command; "." where the locale's is not a single ASCII character.
char localeDecimalSeparator();

} // namespace saddleplot
