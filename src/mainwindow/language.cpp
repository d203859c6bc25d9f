#include "mainwindow.h"

#include "controls/multicolorlabel.h"
#include "controls/windowcaptions.h"
#include "listviews/listview.h"
#include "localisation/languageswitchlabels.h"
#include "localisation/mainwindowcaptions.h"
#include "localisation/namelabelpositions.h"

#include <QLabel>
#include <QTabWidget>

#include <algorithm>

namespace {

// A colour label goes where the language puts it, which leaves room for the caption before
// it, and its caption reaches up to it. Drawn with Arial's metrics, the French captions need
// a pixel or two more than their places leave: there the label stands right after the
// caption, which it would otherwise cover.
void placeNameLabel(
    MulticolorLabel &name, QLabel &caption, const QString &captionText, int32_t leftTwips)
{
    const int captionEnd
        = caption.x() + caption.fontMetrics().size(Qt::TextSingleLine, captionText).width();
    const int left = std::max(TwipsRect::toPixels(leftTwips), captionEnd);
    name.move(left, name.y());
    caption.resize(std::max(caption.width(), left - caption.x()), caption.height());
}

QueryTexts queryTextsOf(const MainWindowTexts &texts)
{
    QueryTexts q;
    q.ConnectingToText = texts.ConnectingToText;
    q.RequestingListText = texts.RequestingListText;
    q.ReceivingListText = texts.ReceivingListText;
    q.SortingText = texts.SortingText;
    q.TimedOutText = texts.TimedOutText;
    q.MastersTimedOutText = texts.MastersTimedOutText;
    q.QueryingText = texts.QueryingText;
    q.ServersText = texts.ServersText;
    q.DoneText = texts.DoneText;
    q.CancelledText = texts.CancelledText;
    q.ServersFoundText = texts.ServersFoundText;
    q.PlayersFoundText = texts.PlayersFoundText;
    return q;
}

}

void MainWindow::UpdateLanguage(int languageIndex)
{
    if (const std::optional<MainWindowTexts> texts = mainWindowTexts(languageIndex)) {
        m_texts = *texts;
        // The engine holds a reference to m_queryTexts: assign in place.
        m_queryTexts = queryTextsOf(m_texts);
        applyCaptions(*this, mainWindowCaptions(m_texts));
        for (int tab = 0; tab < tabSelect->count() && tab < m_texts.tabSelect.size(); ++tab)
            tabSelect->setTabText(tab, m_texts.tabSelect[tab]);
        lstServerList->model().setColumnTitles(m_texts.lstServerList);
        lstPlayerList->model().setColumnTitles(m_texts.lstPlayerList);
        lvwPlayers->model().setColumnTitles(m_texts.lvwPlayers);
        lvwServerInfo->model().setColumnTitles(m_texts.lvwServerInfo);
    }
    if (const std::optional<NameLabelLefts> lefts = nameLabelLefts(languageIndex)) {
        placeNameLabel(*mclPName, *lblPName, m_texts.PlayerNameText, lefts->mclPName);
        placeNameLabel(*mclSName, *lblSName, m_texts.ServerNameText, lefts->mclSName);
    }
    const LabelsAfterSwitch after = labelsAfterLanguageSwitch(
        {lblPlayers->text(), lblServers->text(), lstPlayerList->model().rowCount(),
            lstServerList->model().rowCount(), !mclPName->caption().isEmpty(),
            !mclSName->caption().isEmpty()},
        m_texts);
    lblPlayers->setText(after.lblPlayers);
    lblServers->setText(after.lblServers);
    lblStatus->setText(after.lblStatus);
    lblPName->setText(after.lblPName);
    lblSName->setText(after.lblSName);
}
