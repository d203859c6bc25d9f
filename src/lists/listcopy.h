#pragma once

#include <QString>

#include <optional>
#include <span>

class ListModel;

// The text the four copy commands put on the clipboard: the cells of a row in display
// order joined by five blanks, rows joined by CR LF, nothing after the last cell or row,
// no header line. Inside a cell character 11 becomes "|", and CR, LF and character 1
// become a blank, so every row of the list stays one line of the copy.

enum class CopyCommand { Cell, Column, Row, All };

// How Copy Column joins its cells: one per line in the main window, on one line with five
// blanks between them in the favourites and filter editors.
enum class ColumnJoin { Lines, Blanks };

struct CopyRequest {
    CopyCommand command = CopyCommand::Cell;
    // The column index shown at each display position, leftmost first; Copy Row and Copy
    // All walk every entry.
    std::span<const int> displayOrder{};
    int selectedRow = 0; // 1-based; 0: no row selected
    int mouseColumn = 0; // MouseColumn of the list's window
    ColumnJoin columnJoin = ColumnJoin::Lines;
    // Columns whose cells are copied as passwordMask() of their text, never as the text.
    std::span<const int> maskedColumns{};
};

// nullopt when the command cannot act on this list: Copy Cell and Copy Row without a
// selected row, Copy Cell and Copy Column with a mouse column that is not a column of the
// list (in the main window the pointer can bring it over from a wider list). The caller
// then leaves the clipboard as it was. Copy Column and Copy All of an empty list give "".
std::optional<QString> listCopyText(const ListModel &model, const CopyRequest &request);
