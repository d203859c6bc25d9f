/*
 * Hands the page to the desktop's URL handler and ignores the result.
 */
#include "webpages.h"

#include <QDesktopServices>

void DesktopWebPages::open(const QUrl &page)
{
    QDesktopServices::openUrl(page);
}
