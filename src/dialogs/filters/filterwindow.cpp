/*
 * Holds the user's server filters in live controls and passes them on as a FilterSettings snapshot
 * whenever asked. The constructor builds and wires the controls, then fills them from the settings
 * and the filters file. From then on a handler first saves its change and then emits
 * filtersChanged, naming the lists to rebuild, so listeners find the stored state up to date. Two
 * flags steer the rest: m_readFailed bars writing over a file that could not be read, and
 * m_unloading tells the final close from one that merely hides the window.
 */
#include "filterwindow.h"

#include "controls/checkboxvalue.h"
#include "controls/controlcolours.h"
#include "controls/namedcontrol.h"
#include "controls/windowcaptions.h"
#include "engine/datafolder.h"
#include "engine/filtercommit.h"
#include "engine/filtersfile.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "listviews/editorlist.h"
#include "listviews/listsort.h"
#include "listviews/listview.h"
#include "localisation/filterstexts.h"
#include "localisation/languageindex.h"
#include "platform/prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Limits the text, not its meaning: three digits reach 999 at most, but the field itself does not
// reject letters.
constexpr int MaxPingLength = 3;

// A stored switch other than "0" or "1" reads as the box's default, 0 or 1.
bool storedSwitch(const QString &key, int designValue)
{
    // The design value doubles as the fallback for a key that has never been stored.
    const QString stored = MasterQuery::setting(key, designValue);
    if (stored == QLatin1String("0") || stored == QLatin1String("1"))
        return stored == QLatin1String("1");
    // With a design value of 1, a stored "2" or "yes" gives true; with 0, the same text gives
    // false.
    return designValue == 1;
}

QString filtersFilePath()
{
    return dataFilePath(FiltersFileName);
}

} // namespace

// Qt::Tool makes this a window of its own even when it has an owner; without it the widget would
// be drawn inside the owner.
FilterWindow::FilterWindow(const Services &services, QWidget *owner)
    : QWidget(owner, Qt::Tool)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmFilters"));
    setWindowTitle(QStringLiteral("Filters"));
    createControls();
    connectControls();
    Form_Load();
}

// Defaulted where EditorList is a complete type, which the unique_ptr member needs to delete it.
FilterWindow::~FilterWindow() = default;

void FilterWindow::createControls()
{
    const auto place = [](QWidget *control, const char *name, QRect rect) {
        namedControl(control, name)->setGeometry(rect);
    };
    const auto checkBox = [&](const char *name, const char *caption, QRect rect) {
        auto *box = new QCheckBox(QString::fromLatin1(caption), this);
        place(box, name, rect);
        return box;
    };
    lblBuiltIn = new QLabel(QStringLiteral("Built in filters:"), this);
    place(lblBuiltIn, "lblBuiltIn", {8, 8, 200, 16});
    lblBuiltIn->setAutoFillBackground(true);
    chkIncludeEmptyBox = checkBox("chkIncludeEmpty", "Empty", {16, 28, 130, 18});
    chkIncludeFullBox = checkBox("chkIncludeFull", "Full", {16, 48, 130, 18});
    chkIncludePasswordedBox = checkBox("chkIncludePassworded", "Passworded", {150, 28, 140, 18});
    chkMaxPingBox = checkBox("chkMaxPing", "Maximum Ping:", {150, 48, 104, 18});
    txtMaxPingBox = new QLineEdit(this);
    place(txtMaxPingBox, "txtMaxPing", {256, 47, 36, 20});
    txtMaxPingBox->setMaxLength(MaxPingLength);
    // Key releases in the field are watched through eventFilter, which spares a QLineEdit
    // subclass.
    txtMaxPingBox->installEventFilter(this);
    lstFilters = new ListView(this);
    place(lstFilters, "lstFilters", {8, 74, 284, 170});
    lblExample = new QLabel(this);
    place(lblExample, "lblExample", {8, 248, 284, 34});
    // Plain text keeps characters such as < and & literal; by default the label would guess
    // whether its text is rich text.
    lblExample->setTextFormat(Qt::PlainText);
    cmdNew = new QPushButton(QStringLiteral("New"), this);
    place(cmdNew, "cmdNew", {8, 288, 80, 24});
    cmdRemove = new QPushButton(QStringLiteral("Remove"), this);
    place(cmdRemove, "cmdRemove", {96, 288, 80, 24});
    for (QPushButton *button : {cmdNew, cmdRemove})
        button->setAutoDefault(false);
    setFixedSize(300, 320);
}

// The boxes are wired to clicked, not toggled. setChecked does not emit clicked, so Form_Load can
// set the boxes without saving settings or announcing a change.
void FilterWindow::connectControls()
{
    connect(chkIncludeEmptyBox, &QCheckBox::clicked, this, &FilterWindow::chkIncludeEmpty_Click);
    connect(chkIncludeFullBox, &QCheckBox::clicked, this, &FilterWindow::chkIncludeFull_Click);
    connect(chkIncludePasswordedBox, &QCheckBox::clicked, this,
        &FilterWindow::chkIncludePassworded_Click);
    connect(chkMaxPingBox, &QCheckBox::clicked, this, &FilterWindow::chkMaxPing_Click);
    connect(cmdNew, &QPushButton::clicked, this, &FilterWindow::cmdNew_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &FilterWindow::cmdRemove_Click);
    // Needs lstFilters from createControls, and must exist before Form_Load restores the column
    // layout through it.
    m_editorList = std::make_unique<EditorList>(*this, *lstFilters, ListId::Filters,
        m_services.popupMenus,
        EditorList::Commands{
            [this](const CellEdit &edit, const QString &text) { txtEdit_LostFocus(edit, text); },
            [this] { cmdNew_Click(); }, [this] { cmdRemove_Click(); }});
    connectHeaderSort(*lstFilters, ListId::Filters);
}

// Columns come before their layout, and rows before the sort that arranges them. The texts of
// language index 0 are dereferenced unchecked, so they must always exist.
void FilterWindow::Form_Load()
{
    const std::span<const int> widths = designWidths(ListId::Filters);
    const FiltersTexts english = *filtersTexts(0);
    m_fileKeptText = english.FileKeptText; // for a language index that selects no texts
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        lstFilters->addColumn(
            QStringLiteral("Fi%1").arg(c), english.lstFilters.value(c), widths[c]);
    m_editorList->restoreColumnLayout();

    ApplyLanguage(LanguageIndex());

    // Never written, the controls show the design: the filters' own defaults.
    const FilterSettings design;
    chkIncludeEmptyBox->setChecked(storedSwitch(SettingKeys::IncludeEmpty, design.includeEmpty));
    chkIncludeFullBox->setChecked(storedSwitch(SettingKeys::IncludeFull, design.includeFull));
    chkIncludePasswordedBox->setChecked(
        storedSwitch(SettingKeys::IncludePassworded, design.includePassworded));
    chkMaxPingBox->setChecked(storedSwitch(SettingKeys::MaxPing, design.maxPing));
    // The field's length limit applies here too: a stored "1000" shows as "100".
    txtMaxPingBox->setText(MasterQuery::setting(SettingKeys::MaxPingValue, design.maxPingText));

    LoadFiltersFile();
    restoreSort(*lstFilters, ListId::Filters);
}

// An index without texts leaves the captions, column titles and message as they are.
void FilterWindow::ApplyLanguage(int languageIndex)
{
    const std::optional<FiltersTexts> texts = filtersTexts(languageIndex);
    if (!texts)
        return;
    applyCaptions(*this, filtersCaptions(*texts));
    lstFilters->model().setColumnTitles(texts->lstFilters);
    m_fileKeptText = texts->FileKeptText;
}

void FilterWindow::UpdateTheme(const ThemeRecord &theme)
{
    // The element type is named because the window, the label and the boxes have different pointer
    // types, from which no common one is deduced.
    for (QWidget *control : std::initializer_list<QWidget *>{this, lblBuiltIn, chkIncludeEmptyBox,
             chkIncludeFullBox, chkIncludePasswordedBox, chkMaxPingBox})
        setBackColour(*control, theme.frmBack);
    setBackColour(*txtMaxPingBox, theme.txtBack);
    setForeColour(*txtMaxPingBox, theme.txtFore);
    lstFilters->setBackColour(theme.lstBack);
    lstFilters->setForeColour(theme.lstFore);
}

// The values are matched by position, so their order must follow the members of FilterSettings.
// The result is a copy and does not follow later changes in the controls.
FilterSettings FilterWindow::filterSettings() const
{
    return {checkBoxValue(*chkIncludeEmptyBox), checkBoxValue(*chkIncludeFullBox),
        checkBoxValue(*chkIncludePasswordedBox), checkBoxValue(*chkMaxPingBox),
        txtMaxPingBox->text(), filterRows()};
}

// Copies the rows in their present list order, counting from 1: column 0 is the variable pattern,
// column 1 the value pattern. Both the snapshot and the saved file are built from it.
QList<FilterRow> FilterWindow::filterRows() const
{
    const ListModel &rows = lstFilters->model();
    QList<FilterRow> filters;
    filters.reserve(rows.rowCount());
    for (int i = 1; i <= rows.rowCount(); ++i)
        filters.append({rows.cell(i, 0), rows.cell(i, 1)});
    return filters;
}

// Stores the box's numeric value as text, so that storedSwitch recognises "0" and "1" at the next
// start.
void FilterWindow::saveSwitch(const QString &key, const QCheckBox &box)
{
    MasterQuery::saveSetting(key, QString::number(checkBoxValue(box)));
}

// This switch asks for the server list alone to be rebuilt, while the other three also include the
// player list.
void FilterWindow::chkIncludeEmpty_Click()
{
    saveSwitch(SettingKeys::IncludeEmpty, *chkIncludeEmptyBox);
    emit filtersChanged(RebuiltLists::ServerList);
}

void FilterWindow::chkIncludeFull_Click()
{
    saveSwitch(SettingKeys::IncludeFull, *chkIncludeFullBox);
    emit filtersChanged(RebuiltLists::ServerAndPlayerLists);
}

void FilterWindow::chkIncludePassworded_Click()
{
    saveSwitch(SettingKeys::IncludePassworded, *chkIncludePasswordedBox);
    emit filtersChanged(RebuiltLists::ServerAndPlayerLists);
}

void FilterWindow::chkMaxPing_Click()
{
    saveSwitch(SettingKeys::MaxPing, *chkMaxPingBox);
    emit filtersChanged(RebuiltLists::ServerAndPlayerLists);
}

void FilterWindow::txtMaxPing_KeyUp()
{
    MasterQuery::saveSetting(SettingKeys::MaxPingValue, txtMaxPingBox->text());
    // The text is stored in any case, but it limits nothing while the box is clear, so a rebuild
    // would show the same lists.
    if (chkMaxPingBox->isChecked())
        emit filtersChanged(RebuiltLists::ServerAndPlayerLists);
}

// Neither saves nor announces the placeholder row. It reaches the file with the next save, which
// writes all rows, usually once its first cell is edited.
void FilterWindow::cmdNew_Click()
{
    lstFilters->model().addRow({NewFilterText, QString()});
}

// Without a selection the row number is below 1, and nothing is removed, saved or announced.
void FilterWindow::cmdRemove_Click()
{
    const int row = lstFilters->selectedRow();
    if (row < 1)
        return;
    lstFilters->model().removeRow(row);
    SaveFiltersFile();
    emit filtersChanged(RebuiltLists::ServerAndPlayerLists);
}

// Runs when the cell editor commits. It saves and announces even if the text is the same as
// before, as no comparison is made.
void FilterWindow::txtEdit_LostFocus(const CellEdit &edit, const QString &text)
{
    ListModel &rows = lstFilters->model();
    if (edit.EditingSubItem) {
        // The value is committed together with the variable in column 0 of the same row, since the
        // accepted value can depend on it.
        rows.setCell(
            edit.EditRow, edit.EditColumn, committedFilterValue(rows.cell(edit.EditRow, 0), text));
    } else {
        rows.setCell(edit.EditRow, 0, committedFilterVariable(text));
    }
    SaveFiltersFile();
    emit filtersChanged(RebuiltLists::ServerAndPlayerLists);
}

// Reports no result to its callers. They emit filtersChanged even when the write is refused, so
// edited filters still apply while the program runs.
void FilterWindow::SaveFiltersFile()
{
    if (m_readFailed) {
        // The user's filters are still in that file: the rows shown never replace them.
        if (!m_toldFileKept) {
            // Set before the prompt opens, so a further save arriving while it is shown does not
            // raise a second one.
            m_toldFileKept = true;
            m_services.prompts.message(m_fileKeptText.arg(filtersFilePath()), Prompts::Buttons::Ok,
                Prompts::Icon::Exclamation, windowTitle());
        }
        return;
    }
    // A failure leaves the old file whole; the next save writes the whole list again.
    writeFiltersFile(filtersFilePath(), filterRows());
}

// Appends to the list without clearing it, so a second call would double the rows. The read result
// is kept for SaveFiltersFile, which must know it before the first edit.
void FilterWindow::LoadFiltersFile()
{
    const FiltersLoad load = readFiltersFile(filtersFilePath());
    m_readFailed = load.readFailed;
    for (const FilterRow &row : load.rows)
        lstFilters->model().addRow({row.VariablePattern, row.ValuePattern});
}

void FilterWindow::unload()
{
    // Must be set before close, which calls closeEvent directly; otherwise the window would only
    // hide and its layout would not be saved.
    m_unloading = true;
    close();
}

// Ignoring the event makes close fail, so the window object survives and can be shown again as it
// was.
void FilterWindow::closeEvent(QCloseEvent *event)
{
    if (!m_unloading) {
        // The user's close only hides the window, with its rows, boxes and layout.
        event->ignore();
        hide();
        return;
    }
    // The only place where the column layout is saved, so widths changed during the session are
    // stored at the shut-down.
    m_editorList->saveColumnLayout();
    QWidget::closeEvent(event);
}

// The character was already entered on the key press, so the text read at the release is up to
// date. Auto-repeat releases are skipped, so a held key saves and rebuilds once, not with every
// repetition. The event is passed on, and the field still handles it.
bool FilterWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtMaxPingBox && event->type() == QEvent::KeyRelease
        && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
        txtMaxPing_KeyUp();
    return QWidget::eventFilter(watched, event);
}
