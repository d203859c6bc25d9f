#pragma once

#include "localisation/updatetexts.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

// frmUpdate, modal: offers the newer version. Yes stores the check box's choice in
// AutoUpdate and opens the download window (given as a function that returns when that
// window has closed), No stores it; the close box stores nothing.
class UpdateOffer final : public QDialog {
    Q_OBJECT
public:
    UpdateOffer(const QString &offeredVersion, std::function<void()> showDownload,
        QWidget *parent = nullptr);

    void ApplyLanguage(int languageIndex);
    void ApplyThemeColours(uint32_t frmBack);

private:
    void Form_Load();
    void cmdYes_Click();
    void cmdNo_Click();
    void storeAutoUpdate();

    QString m_offeredVersion;
    std::function<void()> m_showDownload;
    QLabel *lblUpdate = nullptr;
    QLabel *lblCVersion = nullptr;
    QLabel *lblCVersion2 = nullptr;
    QLabel *lblLVersion = nullptr;
    QLabel *lblLVersion2 = nullptr;
    QCheckBox *chkAskAgain = nullptr;
    QPushButton *cmdYes = nullptr;
    QPushButton *cmdNo = nullptr;
};
