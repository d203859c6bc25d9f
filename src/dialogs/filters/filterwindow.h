#pragma once

#include "dialogs/windowhost.h"
#include "query/filterstore.h"

#include <QWidget>

#include <cstdint>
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

// The filter editor, frmFilters: a modeless tool window, and the program's filter store.
// The display rule and the reply path read its boxes and rows directly, so it is created
// once, on first access, fully loaded before that access goes on, and lives until the
// shut-down: the user's close only hides it. Every change is saved at once (the switches
// into the settings, the rows into filters.dat) and the displayed lists are rebuilt.
class FilterWindow final : public QWidget, public FilterStore {
    Q_OBJECT

public:
    struct Services {
        WindowHost &host; // the rebuilds of the displayed lists
        PopupMenuHost &popupMenus;
        Prompts &prompts; // the one warning of a filters.dat that is kept as it is
    };

    // Builds the controls and runs the load (Form_Load): columns and their layout, the
    // texts of setting Language, the switches, filters.dat. The load runs no Click handler:
    // nothing is saved and nothing rebuilt, as it may happen inside a reply's processing.
    explicit FilterWindow(const Services &services, QWidget *owner = nullptr);
    ~FilterWindow() override;

    // FilterStore: the controls as they are at this moment.
    int chkIncludeEmpty() const override;
    int chkIncludeFull() const override;
    int chkIncludePassworded() const override;
    int chkMaxPing() const override;
    QString txtMaxPing() const override;
    QList<FilterRow> filterRows() const override;

    // Window background, lblBuiltIn and the four check boxes frmBack; txtMaxPing txtBack
    // and txtFore; lstFilters lstBack and lstFore.
    void UpdateTheme(
        uint32_t frmBack, uint32_t lstBack, uint32_t lstFore, uint32_t txtBack, uint32_t txtFore);
    void ApplyLanguage(int languageIndex);

    // The shut-down's unload: lets the close through and saves the column layout.
    void unload();

    // Handlers, public: the program and the tests call them as the controls' events do.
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
    void rebuild(RebuiltLists lists);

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
