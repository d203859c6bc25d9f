#pragma once

#include <QPixmap>

// The small donation button the About box shows, drawn rather than shipped.
QPixmap donationPicture();
