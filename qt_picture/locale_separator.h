// The decimal mark of the user's locale, as Qt reads it.
#pragma once

namespace saddleplot {

// The decimal separator of the user's locale, read once at start-up and handed to the
// drawing command.
char localeDecimalSeparator();

} // namespace saddleplot
