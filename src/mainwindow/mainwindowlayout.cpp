#include "mainwindow.h"

#include "controls/resizer.h"
#include "designlayout.h"
#include "engine/numbers.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "listviews/listview.h"

#include <QAction>
#include <QShowEvent>
#include <QTabWidget>

namespace {

// The stored pane size, read back as the control reports it after being given that size:
// the read-back is lower by the control's shortfall, so storing read-back + shortfall makes
// restore and save exact inverses.
int32_t storedPaneSize(const Resizer &splitter, const QString &key)
{
    const int32_t current = splitter.Control2Size() + splitter.control2SizeShortfall();
    return toInt32(MasterQuery::setting(key, QString::number(current))).value_or(current);
}

}

TwipsRect MainWindow::clientTwips() const
{
    return {0, 0, TwipsRect::toTwips(width()), TwipsRect::toTwips(height())};
}

void MainWindow::placeDesignLayout()
{
    for (const DesignPlace &place : mainWindowDesign()) {
        if (auto *control = findChild<QWidget *>(QLatin1String(place.control)))
            control->setGeometry(place.rect.pixels());
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_wasShown = true;
    if (!m_windowSizeRestored)
        firstLayoutPass();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Resizes before the first show only set up the window; the first pass starts at show.
    if (m_windowSizeRestored)
        Form_Resize();
}

void MainWindow::firstLayoutPass()
{
    m_windowSizeRestored = true;
    m_restoringSize = true;
    const TwipsRect current = clientTwips();
    const double storedHeight = LeadingNumber(
        MasterQuery::setting(SettingKeys::WindowHeight, QString::number(current.height)));
    const double storedWidth = LeadingNumber(
        MasterQuery::setting(SettingKeys::WindowWidth, QString::number(current.width)));
    const int32_t height = toInt32(storedHeight).value_or(current.height);
    const int32_t width = toInt32(storedWidth).value_or(current.width);
    resize(TwipsRect::toPixels(width), TwipsRect::toPixels(height));
    m_restoringSize = false;
    Form_Resize();
    if (MasterQuery::setting(SettingKeys::Maximized, QStringLiteral("False"))
        == QLatin1String("True"))
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Each control is its design rectangle plus the difference between the client area and
// the design client area, so no pass builds on the rounding of an earlier one.
void MainWindow::Form_Resize()
{
    if (m_restoringSize || !m_windowSizeRestored || isMinimized())
        return;
    const TwipsRect client = clientTwips();
    const int32_t dW = client.width - DesignClientWidth;
    const int32_t dH = client.height - DesignClientHeight;
    for (const DesignPlace &place : mainWindowDesign()) {
        if (place.follow != Follow::Grows)
            continue;
        if (auto *control = findChild<QWidget *>(QLatin1String(place.control)))
            control->setGeometry(place.rect.grown(dW, dH).pixels());
    }
    imposeStoredPaneSizes();
    for (const DesignPlace &place : mainWindowDesign()) {
        if (place.follow != Follow::MovesDown)
            continue;
        if (auto *control = findChild<QWidget *>(QLatin1String(place.control)))
            control->setGeometry(place.rect.movedDown(dH).pixels());
    }
    if (windowState() & Qt::WindowMaximized)
        return;
    MasterQuery::saveSetting(SettingKeys::WindowHeight, QString::number(client.height));
    MasterQuery::saveSetting(SettingKeys::WindowWidth, QString::number(client.width));
}

void MainWindow::imposeStoredPaneSizes()
{
    rzrSPSI->setControl2Size(storedPaneSize(*rzrSPSI, SettingKeys::rzrSPSISize));
    rzrPSI->setControl2Size(storedPaneSize(*rzrPSI, SettingKeys::rzrPSISize));
}

void MainWindow::SaveResizers()
{
    MasterQuery::saveSetting(SettingKeys::rzrSPSISize,
        QString::number(rzrSPSI->Control2Size() + rzrSPSI->control2SizeShortfall()));
    MasterQuery::saveSetting(SettingKeys::rzrPSISize,
        QString::number(rzrPSI->Control2Size() + rzrPSI->control2SizeShortfall()));
}

void MainWindow::tabSelect_Click()
{
    const bool playersView = tabSelect->currentIndex() == 0;
    rzrSPSI->setVisible(!playersView);
    lstPlayerList->setVisible(playersView);
    mPopSelServer->setVisible(playersView);
    if (!playersView)
        imposeStoredPaneSizes();
}
