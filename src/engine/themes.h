#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>

inline const QString ThemesFileName = QStringLiteral("Themes.ini");

// One saved colour theme. Colours are 0x00BBGGRR, 0x80000000 plus an index for a system
// colour; prbBack and prbFore take 0xFF000000 for the progress bar's own colour.
struct ThemeRecord {
    QString Name; // empty: a removed theme, never written, listed or applied
    uint32_t frmBack = 0;
    uint32_t lstBack = 0;
    uint32_t lstFore = 0;
    uint32_t txtBack = 0;
    uint32_t txtFore = 0;
    int16_t cmbScrl = 0; // 1 smooth progress bar, anything else segmented
    uint32_t prbBack = 0;
    uint32_t prbFore = 0;
    int16_t cmbTabS = 0; // 1 large tabs, anything else small

    friend bool operator==(const ThemeRecord &, const ThemeRecord &) = default;
};

// The program's themes and the name of the active one; one instance serves every window.
struct ThemeStore {
    QList<ThemeRecord> Themes;
    QString CurrentThemeName;

    // Every record a window applies, in list order: those named CurrentThemeName exactly.
    QList<ThemeRecord> currentThemes() const;
    // The names a theme list shows, in list order: every record that is not removed.
    QStringList savedNames() const;
};

// The "Default" theme of a fresh installation: the system's button face, window background
// and button text, a smooth bar in its own colours, small tabs.
ThemeRecord freshDefaultTheme();

// A name as it can stand in the file's one-line fields: CR, LF and character 1 become blanks.
QString themeNameForFile(const QString &name);
// Whether the 8-bit file can hold the name: Latin-1 characters only. Any other would be
// stored as "?", and two such names would become one.
bool themeNameFitsFile(const QString &name);

// Themes.ini, 8-bit text, CR LF lines:
//   CurrentTheme=<name>
//   [<name>]            then nine "key:value" lines, signed decimal, in record order:
//   frmBack: lstBack: lstFore: txtBack: txtFore: cmbScrl: prbBack: prbFore: cmbTabS:
QByteArray themesFileContent(const ThemeStore &store, const QString &currentName);

// Written whole through a save file, so a failed write leaves the old file; false on failure.
bool WriteThemesFile(const QString &path, const ThemeStore &store, const QString &currentName);

// Reading into a store that is not emptied first: section n is record n (the list is cut or
// grown to the section count, new records empty); a key line sets that field of the current
// section's record; other lines are ignored. LF-only lines are accepted.
enum class ThemesRead {
    NotOpened, // no file: nothing changed, nothing to apply
    Failed, // a bad value or a key before any section: what was read stays, nothing to apply
    Complete, // apply store.currentThemes()
};
ThemesRead readThemes(QByteArrayView content, ThemeStore &store);
ThemesRead readThemesFile(const QString &path, ThemeStore &store);
