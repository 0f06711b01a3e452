// saddleplot: the application, its icon and the main window, shown until it closes.
#include "application_icon.h"
#include "locale_separator.h"
#include "main_form.h"
#include "qt_desktop.h"
#include "qt_translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    saddleplot::installRussianQtTranslations(app); // Qt's dialogs speak as the window does
    app.setWindowIcon(saddleplot::applicationIcon());
    app.setDesktopFileName(QStringLiteral(SADDLEPLOT_APP_ID)); // the menu entry's icon and name
    saddleplot::QtDesktop desktop;
    saddleplot::TForm1 Form1(saddleplot::localeDecimalSeparator(), desktop);
    Form1.show();
    return app.exec();
}
