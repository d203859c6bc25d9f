/*
 * Moves the histories of three entry boxes between the settings and the boxes, and applies the key
 * rules to a box. The password history passes through ProtectedText on both ways. The value that
 * restoreEntryHistories returns has to be kept until saveEntryHistories, which asks it for the
 * form to store.
 */
#include "entryhistories.h"

#include "controls/historybox.h"
#include "engine/entryhistory.h"
#include "engine/protectedtext.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"

#include <algorithm>

namespace {

constexpr int EnterKey = 13;

QStringList storedHistory(const QString &key)
{
    return EntryHistory::parse(MasterQuery::setting(key, QString()));
}

} // namespace

ProtectedValue restoreEntryHistories(
    const EntryHistoryBoxes &boxes, const ProtectedText &protectedText)
{
    boxes.cmbPlayerName.setHistoryItems(storedHistory(SettingKeys::PlayerNameBox));
    ProtectedValue passwords(
        protectedText, MasterQuery::setting(SettingKeys::PasswordBox, QString()));
    // The whole history is one protected value, so it is split into items only after it has been
    // made plain.
    boxes.cmbPassword.setHistoryItems(EntryHistory::parse(passwords.plain()));

    QStringList finds = storedHistory(SettingKeys::FindBox);
    // The sort is stable, so items that differ only in case, such as "Abc" and "abc", keep their
    // stored order.
    std::stable_sort(finds.begin(), finds.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    boxes.cmbFind.setPlacement(EntryHistory::Placement::Alphabetical);
    boxes.cmbFind.setHistoryItems(finds);
    return passwords;
}

void saveEntryHistories(const EntryHistoryBoxes &boxes, const ProtectedText &protectedText,
    const ProtectedValue &storedPasswordBox)
{
    MasterQuery::saveSetting(
        SettingKeys::PlayerNameBox, EntryHistory::serialise(boxes.cmbPlayerName.historyItems()));
    MasterQuery::saveSetting(SettingKeys::PasswordBox,
        storedPasswordBox.storedForm(
            protectedText, EntryHistory::serialise(boxes.cmbPassword.historyItems())));
    MasterQuery::saveSetting(
        SettingKeys::FindBox, EntryHistory::serialise(boxes.cmbFind.historyItems()));
}

void applyHistoryKey(HistoryBox &box, int keyCode)
{
    if (keyCode == EnterKey)
        box.applyEnterRule();
    else if (EntryHistory::isRemovalKey(keyCode))
        box.applyRemovalRule();
}
