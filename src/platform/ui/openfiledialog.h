#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One entry of a file dialog's type list: the text shown and the name patterns of
// the files it lists.
struct OpenFileFilter {
    QString description;
    QStringList patterns;
};

struct OpenFileQuestion {
    QString caption;
    QString initialPath; // a file to preselect, or a folder to start in; may be empty
    QList<OpenFileFilter> filters;
    int selectedFilter = 0; // 0-based
};

struct OpenFileAnswer {
    QString path;
    int filter = 0; // 0-based index of the filter in use when the file was chosen
};

// Lets the user pick one existing file; nothing when cancelled.
class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;
    virtual std::optional<OpenFileAnswer> chooseExistingFile(const OpenFileQuestion &question) = 0;
};

// The real dialog: a modal QFileDialog without owner that accepts only existing files
// and shows only the descriptions of the filters.
class ScreenOpenFileDialog final : public OpenFileDialog {
public:
    std::optional<OpenFileAnswer> chooseExistingFile(const OpenFileQuestion &question) override;
};
