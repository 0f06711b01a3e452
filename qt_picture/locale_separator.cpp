// The locale's decimal mark from QLocale. Qt picture glue (QtGui), shared by the window and
// the renderer.
#include "locale_separator.h"

#include "number_text.h"

#include <QLocale>

namespace saddleplot {

char localeDecimalSeparator() {
    return decimalSeparatorFrom(QLocale().decimalPoint().toStdString());
}

} // namespace saddleplot
