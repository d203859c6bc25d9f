#pragma once

#include "engine/favouritepassword.h"
#include "localisation/favouritestexts.h"

#include <QDialog>
#include <QHash>

#include <cstdint>
#include <memory>

class EditorList;
class ListView;
class PopupMenuHost;
class ProtectedText;
class Prompts;
class QPushButton;
struct CellEdit;

// The favourites editor, frmFavourites: a modal window over favourites.dat. It reads the
// file when it opens; every edit lives in the list until Apply or OK writes the whole file
// again, in the list's order; Cancel and the close box leave the file as the last Apply
// wrote it. Passwords are shown, edited and copied masked and written protected.
class FavouritesWindow final : public QDialog {
    Q_OBJECT

public:
    struct Services {
        PopupMenuHost &popupMenus;
        Prompts &prompts; // the warning of a save that did not happen
        const ProtectedText &protectedText;
    };

    static constexpr int PasswordColumn = 2;

    // Builds the controls and runs the load (Form_Load): columns and their layout, the
    // file, the texts of setting Language, the sort.
    explicit FavouritesWindow(const Services &services, QWidget *owner = nullptr);
    ~FavouritesWindow() override;

    void ApplyLanguage(int languageIndex);
    // The load's colouring from the current theme: the window and its five buttons,
    // the list's background and text.
    void colourFromTheme(uint32_t frmBack, uint32_t lstBack, uint32_t lstFore);

    // Writes favourites.dat from the list; false (after a warning) when nothing was written:
    // a failed write, a file that could not be read at the load or was too large (the
    // warning names the file), or a new password that cannot be protected (it names the
    // key file).
    bool cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdNew_Click();
    void cmdRemove_Click();

    ListView &list() { return *lvwFavourites; }
    EditorList &editorList() { return *m_editorList; }

    void done(int result) override;

private:
    void createControls();
    void connectControls();
    void Form_Load();
    void fillRows();
    void txtEdit_LostFocus(const CellEdit &edit, const QString &text);
    FavouritePassword passwordOf(int row) const;
    QString cellEditorText(int row, int column) const;
    void warn(const QString &text);

    Services m_services;
    ListView *lvwFavourites = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdApply = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdRemove = nullptr;
    std::unique_ptr<EditorList> m_editorList;
    QHash<quint64, FavouritePassword> m_passwords; // by the row's id; none: empty
    FavouritesTexts m_texts;
    bool m_readFailed = false;
};
