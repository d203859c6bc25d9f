#include "mainwindow.h"

#include "controls/controlcolours.h"
#include "controls/progressbar.h"
#include "engine/numbers.h"
#include "engine/optionvalues.h"
#include "query/queryengine.h"
#include "repaintthrottle.h"

#include <QLabel>
#include <QPushButton>

namespace {

// 1000 / 50 gives at most about 20 paints a second.
constexpr std::chrono::milliseconds QueryPanelPaintInterval{50};

bool sameButton(const ButtonState &a, const ButtonState &b)
{
    return a.Visible == b.Visible && a.Enabled == b.Enabled;
}

void mirrorButton(QPushButton &button, const ButtonState &state)
{
    button.setVisible(state.Visible);
    button.setEnabled(state.Enabled);
}

}

void MainWindow::connectQueryButtons()
{
    connect(cmdGet, &QPushButton::clicked, m_engine.get(), &QueryEngine::cmdGet_Click);
    connect(cmdFav, &QPushButton::clicked, m_engine.get(), &QueryEngine::cmdFav_Click);
    connect(cmdCancel, &QPushButton::clicked, m_engine.get(), &QueryEngine::cmdCancel_Click);
    // Created before stateChanged is connected, because mirrorQueryState dereferences it.
    m_queryPanelPaints = new RepaintThrottle(
        {lblStatus, lblServers, lblPlayers, prbProgress}, QueryPanelPaintInterval, this);
    connect(m_engine.get(), &QueryEngine::stateChanged, this, &MainWindow::mirrorQueryState);
    applyQuerySettings();
}

void MainWindow::applyQuerySettings()
{
    const OptionValues options = OptionValues::load();
    QueryEngine::Config config = m_engine->config();
    config.speed = LeadingNumber(options.speed);
    config.startPort = LeadingNumber(options.startPort);
    m_engine->setConfig(config);
}

// Only what the engine changed since the last mirror is written: the language switch
// re-forms the counters and empties the status line itself, and an unchanged engine
// value must not bring the old text back.
void MainWindow::mirrorQueryState()
{
    const QueryState &state = m_engine->state();
    // On the first run m_shownState holds only initial values, not what the controls show, so
    // everything is written without comparing.
    const bool first = !m_stateMirrored;
    m_stateMirrored = true;
    // Takes a pointer to member, so one lambda compares the same field in both states whatever its
    // type.
    const auto changed
        = [&](auto member) { return first || state.*member != m_shownState.*member; };
    const auto buttonChanged = [&](ButtonState QueryState::*member) {
        return first || !sameButton(state.*member, m_shownState.*member);
    };
    // Announced once, before the first write to these widgets, however many of the seven fields
    // changed.
    if (changed(&QueryState::lblStatus) || changed(&QueryState::lblStatusColour)
        || changed(&QueryState::lblServers) || changed(&QueryState::lblPlayers)
        || changed(&QueryState::prbMinimum) || changed(&QueryState::prbMaximum)
        || changed(&QueryState::prbValue))
        m_queryPanelPaints->changing();
    if (buttonChanged(&QueryState::cmdGet))
        mirrorButton(*cmdGet, state.cmdGet);
    if (buttonChanged(&QueryState::cmdFav))
        mirrorButton(*cmdFav, state.cmdFav);
    if (buttonChanged(&QueryState::cmdCancel))
        mirrorButton(*cmdCancel, state.cmdCancel);
    if (changed(&QueryState::cmdOptionsEnabled))
        cmdOptions->setEnabled(state.cmdOptionsEnabled);
    if (changed(&QueryState::cmdOrganiseEnabled))
        cmdOrganise->setEnabled(state.cmdOrganiseEnabled);
    if (changed(&QueryState::lblAboutEnabled))
        lblAbout->setEnabled(state.lblAboutEnabled);
    if (changed(&QueryState::lblStatus))
        lblStatus->setText(state.lblStatus);
    if (changed(&QueryState::lblStatusColour))
        setForeColour(*lblStatus, state.lblStatusColour);
    if (changed(&QueryState::lblStatusVisible))
        lblStatus->setVisible(state.lblStatusVisible);
    if (changed(&QueryState::lblServers))
        lblServers->setText(state.lblServers);
    if (changed(&QueryState::lblPlayers))
        lblPlayers->setText(state.lblPlayers);
    // The three values are written together, the range before the value. Going from 10 of 10 to 20
    // of 50, the maximum is already 50 when 20 arrives.
    if (changed(&QueryState::prbMinimum) || changed(&QueryState::prbMaximum)
        || changed(&QueryState::prbValue)) {
        prbProgress->setMinimum(state.prbMinimum);
        prbProgress->setMaximum(state.prbMaximum);
        prbProgress->setValue(state.prbValue);
    }
    // Copied last, since the comparisons above need the old values. If the language switch has
    // emptied the status line while the engine still holds the text recorded here, the two states
    // are equal and the label stays empty.
    m_shownState = state;
}
