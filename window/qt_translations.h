// Qt's own texts in Russian, as the program speaks: the save dialog, the fields' context menus,
// the progress dialog. The message boxes whose buttons are fixed keep them (qt_desktop.cpp).
#pragma once

class QCoreApplication;

namespace saddleplot {

// Loads Qt's Russian translations from Qt's own folder and installs them in the application,
// whatever the system's locale; false where they are not installed (Qt then speaks English).
bool installRussianQtTranslations(QCoreApplication& application);

} // namespace saddleplot
