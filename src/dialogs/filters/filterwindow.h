#pragma once

#include "engine/themes.h"
#include "query/filterstore.h"

#include <QWidget>

#include <memory>

class EditorList;
class ListView;
class PopupMenuHost;
class Prompts;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct CellEdit;

// The filter editor, frmFilters: a modeless tool window, and the source of the program's
// filters. The display rule and the reply path read its boxes and rows as they are at that
// moment, so it is created once, on first access, fully loaded before that access goes on,
// and lives until the shut-down: the user's close only hides it. Every change is saved at
// once (the switches into the settings, the rows into filters.dat) and announced by
// filtersChanged, on which the program rebuilds the displayed lists.
class FilterWindow final : public QWidget {
    Q_OBJECT

public:
    struct Services {
        PopupMenuHost &popupMenus;
        Prompts &prompts; // the one warning of a filters.dat that is kept as it is
    };

    // Builds the controls and runs the load (Form_Load): columns and their layout, the
    // texts of setting Language, the switches, filters.dat. The load runs no Click handler:
    // nothing is saved and nothing rebuilt, as it may happen inside a reply's processing.
    explicit FilterWindow(const Services &services, QWidget *owner = nullptr);
    ~FilterWindow() override;

    // The switches, the maximum-ping text and the rows as the controls hold them now.
    FilterSettings filterSettings() const;

    // Window background, lblBuiltIn and the four check boxes frmBack; txtMaxPing txtBack
    // and txtFore; lstFilters lstBack and lstFore.
    void UpdateTheme(const ThemeRecord &theme);
    void ApplyLanguage(int languageIndex);

    // The shut-down's unload: lets the close through and saves the column layout.
    void unload();

    // Handlers, public for the window's users and tests as the original's were.
    void chkIncludeEmpty_Click();
    void chkIncludeFull_Click();
    void chkIncludePassworded_Click();
    void chkMaxPing_Click();
    void txtMaxPing_KeyUp();
    void cmdNew_Click();
    void cmdRemove_Click();
    // Writes the rows into filters.dat, except over a file that could not be read at the
    // load (or was too large): that one is kept, and the first save refused says so.
    void SaveFiltersFile();

    ListView &list() { return *lstFilters; }
    EditorList &editorList() { return *m_editorList; }

signals:
    // After a change of the user's is saved, when it concerns the displayed lists: the lists
    // to rebuild.
    void filtersChanged(RebuiltLists lists);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void connectControls();
    void Form_Load();
    void LoadFiltersFile();
    void txtEdit_LostFocus(const CellEdit &edit, const QString &text);
    void saveSwitch(const QString &key, const QCheckBox &box);
    QList<FilterRow> filterRows() const;

    Services m_services;
    QLabel *lblBuiltIn = nullptr;
    QCheckBox *chkIncludeEmptyBox = nullptr;
    QCheckBox *chkIncludeFullBox = nullptr;
    QCheckBox *chkIncludePasswordedBox = nullptr;
    QCheckBox *chkMaxPingBox = nullptr;
    QLineEdit *txtMaxPingBox = nullptr;
    ListView *lstFilters = nullptr;
    QLabel *lblExample = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdRemove = nullptr;
    std::unique_ptr<EditorList> m_editorList;
    QString m_fileKeptText;
    bool m_readFailed = false;
    bool m_toldFileKept = false;
    bool m_unloading = false;
};
