/*
 * Gives each test a real options dialog wired to fakes and starting from a known state. SetUp
 * clears the stored settings and deletes the themes file, openDialog builds the dialog and runs
 * its load step, and the test then drives widgets by object name. Results are read back from the
 * fakes, the settings store or the raw file, so saved themes and settings must be in place before
 * openDialog is called.
 */
#pragma once

#include "common/fakeappearancehost.h"
#include "common/fakeopenfiledialog.h"
#include "common/fakeprompts.h"
#include "common/fakeupdatecheck.h"
#include "common/qstringprinter.h"
#include "common/settingsreset.h"
#include "dialogs/options/optionsdialog.h"
#include "engine/datafolder.h"
#include "engine/settingsstore.h"
#include "engine/themes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

// Options dialogs over fakes of the host and the outside world, each test on an empty
// settings store and without Themes.ini.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forgetAllSettings();
        QFile::remove(themesPath());
    }
    void TearDown() override { QFile::remove(themesPath()); }

    static QString themesPath() { return dataFilePath(ThemesFileName); }

    std::unique_ptr<OptionsDialog> openDialog()
    {
        // The dialog is a local of the test body, so it is destroyed before the fakes, which live
        // as long as the fixture.
        auto dialog = std::make_unique<OptionsDialog>(
            OptionsDialog::Services{appearance, prompts, openFileDialog, updateCheck});
        dialog->Form_Load();
        return dialog;
    }

    template<typename T> static T &control(OptionsDialog &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QLatin1String(name));
        if (!found)
            ADD_FAILURE() << "no control " << name;
        return *found;
    }

    static QString stored(const QString &key)
    {
        // The marker tells a key that was not written from one saved as empty text.
        return MasterQuery::setting(key, QStringLiteral("<missing>"));
    }

    static QByteArray themesFile()
    {
        QFile file(themesPath());
        // A file that cannot be opened reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FakeAppearanceHost appearance;
    FakePrompts prompts;
    FakeOpenFileDialog openFileDialog;
    FakeUpdateCheck updateCheck;
};
