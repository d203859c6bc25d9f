/*
 * Asks for one existing file in a modal QFileDialog. Each filter of the question becomes a Qt name
 * filter string at the same position in a list, and that list is used again after the dialog
 * closes to turn the chosen string back into an index.
 */
#include "openfiledialog.h"

#include <QFileDialog>
#include <QFileInfo>

std::optional<OpenFileAnswer> ScreenOpenFileDialog::chooseExistingFile(
    const OpenFileQuestion &question)
{
    QFileDialog dialog(nullptr, question.caption);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Descriptions may carry a pattern text of their own, as in "Program (*.exe)",
    // which need not be the patterns listed; show the description alone.
    dialog.setOption(QFileDialog::HideNameFilterDetails);

    QStringList nameFilters;
    for (const OpenFileFilter &filter : question.filters)
        nameFilters.append(filter.description + QStringLiteral(" (")
            + filter.patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        const int selected = question.selectedFilter;
        // An index out of range selects the first filter.
        dialog.selectNameFilter(
            nameFilters.value(selected >= 0 && selected < nameFilters.size() ? selected : 0));
    }

    // A folder is only opened; any other path, existing or not, is preselected as a file.
    if (!question.initialPath.isEmpty()) {
        const QFileInfo initial(question.initialPath);
        if (initial.isDir())
            dialog.setDirectory(initial.absoluteFilePath());
        else
            dialog.selectFile(question.initialPath);
    }

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    OpenFileAnswer answer;
    answer.path = dialog.selectedFiles().constFirst();
    const QString chosenFilter = dialog.selectedNameFilter();
    for (int i = 0; i < question.filters.size(); ++i) {
        // With details hidden the dialog may report the bare description instead of the full
        // string, so both forms are compared. The first match wins, and no match leaves index 0.
        if (chosenFilter == nameFilters[i]
            || chosenFilter == question.filters[i].description.trimmed()) {
            answer.filter = i;
            break;
        }
    }
    return answer;
}
