// The last picture's folder in the window's saved settings. Window (Qt Widgets).
#include "picture_folder_setting.h"

#include "saved_settings.h"

namespace saddleplot {

namespace {

const QString kKey = QStringLiteral("picture/folder");

} // namespace

QString savedPictureFolder() {
    return savedSettings().value(kKey).toString();
}

void savePictureFolder(const QString& folder) {
    savedSettings().setValue(kKey, folder);
}

} // namespace saddleplot
