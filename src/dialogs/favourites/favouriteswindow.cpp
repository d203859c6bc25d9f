/*
 * Loads the favourites into a three-column list (name, address, password mask), lets the user edit
 * them there and writes the whole list back on Apply or OK. The constructor creates the controls,
 * wires them and then loads, and each step uses what the one before it made. The passwords
 * themselves stay out of the cells: they live in m_passwords under the row's id, and passwordOf
 * brings row and password together for the cell editor and for saving. A failed load is remembered
 * in m_readFailed and blocks every later write from this window.
 */
#include "favouriteswindow.h"

#include "controls/controlcolours.h"
#include "controls/namedcontrol.h"
#include "controls/windowcaptions.h"
#include "engine/datafolder.h"
#include "engine/favouritesfile.h"
#include "engine/protectedtext.h"
#include "listviews/editorlist.h"
#include "listviews/listsort.h"
#include "listviews/listview.h"
#include "localisation/favouritestexts.h"
#include "localisation/languageindex.h"
#include "platform/prompts.h"

#include <QPushButton>

namespace {

const QString NewServerText = QStringLiteral("New Server");

QString favouritesFilePath()
{
    return dataFilePath(FavouritesFileName);
}

// Gives the text of the address column. Only an entry with neither address nor port is blank: an
// address "host" with port 0 still shows "host:0", and port 80 without an address shows ":80".
QString addressText(const ServerEntry &entry)
{
    if (entry.Address.isEmpty() && entry.Port == 0)
        return {};
    return entry.Address + QLatin1Char(':') + QString::number(entry.Port);
}

} // namespace

FavouritesWindow::FavouritesWindow(const Services &services, QWidget *owner)
    : QDialog(owner)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmFavourites"));
    setWindowTitle(QStringLiteral("Favourites"));
    setModal(true);
    createControls();
    connectControls();
    Form_Load();
}

// Defaulted here, not in the header, because unique_ptr needs the complete EditorList type to
// delete it and the header only declares it.
FavouritesWindow::~FavouritesWindow() = default;

void FavouritesWindow::createControls()
{
    lvwFavourites = new ListView(this);
    lvwFavourites->setObjectName(QStringLiteral("lvwFavourites"));
    lvwFavourites->setGeometry(8, 8, 424, 220);
    const auto button = [this](const char *name, const char *caption, int left) {
        auto *created = namedControl(new QPushButton(QString::fromLatin1(caption), this), name);
        created->setGeometry(left, 236, 76, 24);
        // Enter in the cell editor must not press a button.
        created->setAutoDefault(false);
        return created;
    };
    cmdNew = button("cmdNew", "New", 8);
    cmdRemove = button("cmdRemove", "Remove", 88);
    cmdOK = button("cmdOK", "OK", 196);
    cmdCancel = button("cmdCancel", "Cancel", 276);
    cmdApply = button("cmdApply", "Apply", 356);
    setFixedSize(440, 268);
}

void FavouritesWindow::connectControls()
{
    connect(cmdOK, &QPushButton::clicked, this, &FavouritesWindow::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FavouritesWindow::cmdCancel_Click);
    connect(cmdApply, &QPushButton::clicked, this, &FavouritesWindow::cmdApply_Click);
    connect(cmdNew, &QPushButton::clicked, this, &FavouritesWindow::cmdNew_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &FavouritesWindow::cmdRemove_Click);
    // The editor list takes the list view by reference, so createControls must have run. Form_Load
    // uses m_editorList in turn, so this must come before the load. New and Remove share their
    // handlers with the buttons.
    m_editorList = std::make_unique<EditorList>(*this, *lvwFavourites, ListId::Favourites,
        m_services.popupMenus,
        EditorList::Commands{
            [this](const CellEdit &edit, const QString &text) { txtEdit_LostFocus(edit, text); },
            [this] { cmdNew_Click(); }, [this] { cmdRemove_Click(); }},
        std::vector<int>{PasswordColumn});
    CellEditor &cellEditor = m_editorList->cellEditor();
    cellEditor.setPasswordColumn(PasswordColumn);
    // Without this the editor could open with the cell's own text, and for a password that is the
    // mask, which would then be committed as the new password.
    cellEditor.setInitialText([this](int row, int column) { return cellEditorText(row, column); });
    connectHeaderSort(*lvwFavourites, ListId::Favourites);
}

// The order matters: the columns must exist before their layout is restored and before rows fill
// them, and the sort comes last, when there are rows to arrange. Language index 0 is dereferenced
// unchecked, so it must always have texts.
void FavouritesWindow::Form_Load()
{
    const FavouritesTexts english = *favouritesTexts(0);
    m_texts = english; // the messages of a language index that selects no texts
    const std::span<const int> widths = designWidths(ListId::Favourites);
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        lvwFavourites->addColumn(QString(), english.lvwFavourites.value(c), widths[c]);
    m_editorList->restoreColumnLayout();
    fillRows();
    ApplyLanguage(LanguageIndex());
    restoreSort(*lvwFavourites, ListId::Favourites);
}

// Appends one row per entry of the file. It does not clear the list first, so it is meant to run
// once, from Form_Load.
void FavouritesWindow::fillRows()
{
    const FavouritesLoad load = loadFavouritesFile(favouritesFilePath());
    m_readFailed = load.readFailed;
    ListModel &rows = lvwFavourites->model();
    for (const ServerEntry &entry : load.favourites) {
        const FavouritePassword password
            = FavouritePassword::fromStored(entry.Password, m_services.protectedText);
        const int row = rows.addRow({entry.Name, addressText(entry), password.mask()});
        // The id exists only once the row is added, so the password is filed after addRow.
        m_passwords.insert(rows.rowId(row), password);
    }
}

// An index without texts changes nothing: captions, column titles and messages stay as they were.
void FavouritesWindow::ApplyLanguage(int languageIndex)
{
    const std::optional<FavouritesTexts> texts = favouritesTexts(languageIndex);
    if (!texts)
        return;
    applyCaptions(*this, favouritesCaptions(*texts));
    lvwFavourites->model().setColumnTitles(texts->lvwFavourites);
    m_texts = *texts;
}

void FavouritesWindow::colourFromTheme(uint32_t frmBack, uint32_t lstBack, uint32_t lstFore)
{
    // The list type is spelled out because the window and the buttons have different pointer
    // types, from which none could be deduced.
    for (QWidget *control :
        std::initializer_list<QWidget *>{this, cmdOK, cmdCancel, cmdApply, cmdNew, cmdRemove})
        setBackColour(*control, frmBack);
    lvwFavourites->setBackColour(lstBack);
    lvwFavourites->setForeColour(lstFore);
}

// Returns a copy. A row without an entry, such as one just added by New, yields a default, empty
// password.
FavouritePassword FavouritesWindow::passwordOf(int row) const
{
    return m_passwords.value(lvwFavourites->model().rowId(row));
}

QString FavouritesWindow::cellEditorText(int row, int column) const
{
    return column == PasswordColumn ? passwordOf(row).plain()
                                    : lvwFavourites->model().cell(row, column);
}

// Takes the text committed by the cell editor. EditColumn counts only while a sub-item is edited;
// otherwise the edit belongs to column 0, the name.
void FavouritesWindow::txtEdit_LostFocus(const CellEdit &edit, const QString &text)
{
    ListModel &rows = lvwFavourites->model();
    const int column = edit.EditingSubItem ? edit.EditColumn : 0;
    if (column != PasswordColumn) {
        rows.setCell(edit.EditRow, column, text);
        return;
    }
    const quint64 id = rows.rowId(edit.EditRow);
    // Id 0 stands for no row. Going on would make the lookup below create an entry that belongs to
    // none.
    if (id == 0)
        return;
    // The subscript creates an empty password for a row that has none yet, so the first password
    // typed into a new row needs no separate case.
    FavouritePassword &password = m_passwords[id];
    password.edit(text);
    rows.setCell(edit.EditRow, PasswordColumn, password.mask());
}

// All lines are built before the file is touched, so a password that cannot be protected in the
// last row leaves the file as it was, not half written.
bool FavouritesWindow::cmdApply_Click()
{
    const QString path = favouritesFilePath();
    const ListModel &rows = lvwFavourites->model();
    QList<QByteArray> lines;
    lines.reserve(rows.rowCount());
    // Rows count from 1 to rowCount inclusive, and row numbers elsewhere in this window follow the
    // same rule.
    for (int i = 1; i <= rows.rowCount(); ++i) {
        const std::optional<QString> password = passwordOf(i).storedForm(m_services.protectedText);
        if (!password) {
            warn(m_texts.PasswordNotProtectedText.arg(m_services.protectedText.keyFilePath()));
            return false;
        }
        // The arguments go address, password, name, while the columns run name, address, password.
        // The password comes from m_passwords, never from the cell, which holds only the mask.
        lines.append(favouriteLine(rows.cell(i, 1), *password, rows.cell(i, 0)));
    }
    // A file that could not be read is never replaced by what the window shows of it.
    if (m_readFailed || !writeFavouritesFile(path, lines)) {
        warn(m_texts.NotSavedText.arg(path));
        return false;
    }
    return true;
}

void FavouritesWindow::warn(const QString &text)
{
    m_services.prompts.message(
        text, Prompts::Buttons::Ok, Prompts::Icon::Exclamation, QStringLiteral("Warning"));
}

void FavouritesWindow::cmdOK_Click()
{
    // Closing after a save that did not happen would lose the edits.
    if (cmdApply_Click())
        accept();
}

void FavouritesWindow::cmdCancel_Click()
{
    reject();
}

// Adds no password entry; one appears when a password is first typed. The file stays unchanged
// until Apply or OK.
void FavouritesWindow::cmdNew_Click()
{
    lvwFavourites->model().addRow({NewServerText, QString(), QString()});
}

void FavouritesWindow::cmdRemove_Click()
{
    const int row = lvwFavourites->selectedRow();
    if (row < 1)
        return;
    // The password goes first, while the row number still leads to this row's id. After removeRow
    // the same number could mean the following row, whose password would be lost instead.
    m_passwords.remove(lvwFavourites->model().rowId(row));
    lvwFavourites->model().removeRow(row);
}

// QDialog's accept and reject both end here, so the column layout is saved whether the user
// confirms or cancels.
void FavouritesWindow::done(int result)
{
    m_editorList->saveColumnLayout();
    QDialog::done(result);
}
