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

void setColumnTitles(ListView &view, const QStringList &titles)
{
    ListModel &model = view.model();
    for (int c = 0; c < model.columnCount() && c < titles.size(); ++c)
        model.setColumnTitle(c, titles[c]);
}

// The language's place for a colour label, moved right where this machine's font draws the
// caption before it wider than the original's did; the caption widens to its text then, so
// it is neither clipped nor covered.
int nameLabelLeft(int32_t designLeftTwips, QLabel &caption, const QString &captionText)
{
    constexpr int GapPixels = 3;
    const int textWidth = caption.fontMetrics().horizontalAdvance(captionText) + 1;
    if (caption.width() < textWidth)
        caption.resize(textWidth, caption.height());
    return std::max(TwipsRect::toPixels(designLeftTwips), caption.x() + textWidth + GapPixels);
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
        setColumnTitles(*lstServerList, m_texts.lstServerList);
        setColumnTitles(*lstPlayerList, m_texts.lstPlayerList);
        setColumnTitles(*lvwPlayers, m_texts.lvwPlayers);
        setColumnTitles(*lvwServerInfo, m_texts.lvwServerInfo);
    }
    if (const std::optional<NameLabelLefts> lefts = nameLabelLefts(languageIndex)) {
        mclPName->move(
            nameLabelLeft(lefts->mclPName, *lblPName, m_texts.PlayerNameText), mclPName->y());
        mclSName->move(
            nameLabelLeft(lefts->mclSName, *lblSName, m_texts.ServerNameText), mclSName->y());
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
