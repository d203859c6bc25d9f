/*
 * Runs ShowOpenDialog on a real Qt file dialog holding two temporary files. The call blocks while
 * the dialog is open, so a callback queued beforehand does the driving and records what it sees in
 * local variables. The expectations run once the dialog has closed, on those records and on the
 * request, which doubles as input and output.
 */
#include "controls/browsedialog.h"
#include "platform/ui/openfiledialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A file ruled out by the name filter may be absent from the model or present but disabled, so
// both are checked.
bool listsFile(QFileDialog &dialog, const QString &path)
{
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (!model)
        return false;
    const QModelIndex index = model->index(path);
    return index.isValid() && (index.flags() & Qt::ItemIsEnabled);
}

// Must be called before the accept() that raises the message box, because that call does not
// return until the box is closed.
void closeMessageBoxSoon()
{
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->reject();
    });
}

// Drives the real dialog as a user would: looks at the types and files it offers,
// types a name that does not exist, then the game program's name.
TEST(ScreenOpenFileDialog, OffersLinuxProgramsAndAcceptsOnlyExistingFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("quake4"));
    const QString notes = folder.filePath(QStringLiteral("notes.txt"));
    for (const QString &path : {program, notes}) {
        // Opening for writing is enough to create the file, which stays empty and gets no execute
        // permission.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QStringList offeredTypes;
    bool programListed = false;
    // The records start at failing values, so a callback that returns early fails the test.
    bool programListedAsText = true;
    bool refusedMissingFile = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // QFileDialog::accept is protected; through QDialog it runs the same checks.
        QDialog *asDialog = dialog;
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        if (!types) {
            dialog->reject();
            return;
        }
        for (int i = 0; i < types->count(); ++i)
            offeredTypes.append(types->itemText(i));
        // The file system model fills in the background, so the listing is polled rather than read
        // once.
        programListed = QTest::qWaitFor([&] { return listsFile(*dialog, program); });
        const auto chooseType = [types](int index) {
            types->setCurrentIndex(index);
            // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so it
            // is raised by hand to make the dialog apply the type.
            emit types->activated(index);
        };
        chooseType(1);
        // The wait succeeds once the program has left the list, hence the negation: false means
        // the text type hid it.
        programListedAsText = !QTest::qWaitFor([&] { return !listsFile(*dialog, program); });
        chooseType(0);

        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name) {
            dialog->reject();
            return;
        }
        name->setText(QStringLiteral("missing"));
        closeMessageBoxSoon();
        asDialog->accept();
        refusedMissingFile = dialog->isVisible();
        name->setText(QStringLiteral("quake4"));
        asDialog->accept();
        // If the existing name were refused too, the dialog would stay open and ShowOpenDialog
        // would hang.
        if (dialog->isVisible())
            dialog->reject();
    });

    ScreenOpenFileDialog dialog;
    BrowseDialogRequest request;
    request.fileName = folder.path();
    request.title = QStringLiteral("Select your Quake 4 Executable");
    request.filter = QStringLiteral("Quake 4 Executable (*.exe)|*.exe|Text|*.txt");
    EXPECT_EQ(ShowOpenDialog(request, dialog), -1);

    EXPECT_EQ(offeredTypes, (QStringList{"Quake 4 Executable (*.exe)", "Text"}));
    EXPECT_TRUE(programListed);
    EXPECT_FALSE(programListedAsText);
    EXPECT_TRUE(refusedMissingFile);
    EXPECT_EQ(request.fileName, program);
    EXPECT_EQ(request.fileTitle, QStringLiteral("quake4"));
    EXPECT_EQ(request.filterIndex, 1);
    // Four parts split by bars go in; only the chosen description and pattern come back, joined by
    // a null character.
    EXPECT_EQ(request.filter,
        QStringLiteral("Quake 4 Executable (*.exe)") + QChar(u'\0') + QStringLiteral("*.exe"));
}

} // namespace
