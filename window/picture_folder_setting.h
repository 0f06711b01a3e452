// The folder of the last picture saved, remembered between runs so a worksheet's pictures go
// together.
#pragma once

#include <QString>

namespace saddleplot {

// The folder the last picture was saved in, kept between runs; empty until a picture is saved.
QString savedPictureFolder();
void savePictureFolder(const QString& folder);

} // namespace saddleplot
