/*
 * Builds the clipboard text of a list by appending cell after cell to one growing string.
 * listCopyText checks the request against the model and then drives a CopyText, whose appendRow
 * goes through appendCell, so masking and character replacement happen in one place. Separators
 * are added outside appendCell and therefore keep their CR LF.
 */
#include "lists/listcopy.h"

#include "engine/passwordmask.h"
#include "lists/listmodel.h"

#include <algorithm>

namespace {

const QString CellSeparator = QStringLiteral("     ");
const QString RowSeparator = QStringLiteral("\r\n");

class CopyText {
public:
    CopyText(const ListModel &model, std::span<const int> maskedColumns)
        : m_model(model)
        , m_maskedColumns(maskedColumns)
    {
    }

    void appendCell(int row, int column)
    {
        const bool masked = std::find(m_maskedColumns.begin(), m_maskedColumns.end(), column)
            != m_maskedColumns.end();
        const QString cell = m_model.cell(row, column);
        const QString &shown = masked ? passwordMask(cell) : cell;
        // Remembers where this cell starts, so that only its own characters are rewritten; a scan
        // of the whole text would turn the CR LF between earlier rows into blanks.
        const qsizetype from = m_text.size();
        m_text.append(shown);
        // Each replacement is one character for one, so the length and the end pointer hold
        // throughout the loop.
        for (QChar *ch = m_text.data() + from, *end = m_text.data() + m_text.size(); ch != end;
             ++ch) {
            switch (ch->unicode()) {
            case 11: *ch = u'|'; break;
            case 1:
            case '\r':
            case '\n': *ch = u' '; break;
            default: break;
            }
        }
    }

    void appendRow(int row, std::span<const int> displayOrder)
    {
        // The separator goes before every position but the first: an order of {2, 0} gives cell 2,
        // five blanks, cell 0.
        for (size_t p = 0; p < displayOrder.size(); ++p) {
            if (p > 0)
                m_text.append(CellSeparator);
            appendCell(row, displayOrder[p]);
        }
    }

    void append(const QString &separator) { m_text.append(separator); }
    void reserve(qsizetype size) { m_text.reserve(size); }
    QString take() { return std::move(m_text); }

private:
    // The model and the column list are borrowed, so both have to outlive this object.
    const ListModel &m_model;
    std::span<const int> m_maskedColumns;
    QString m_text;
};

}

std::optional<QString> listCopyText(const ListModel &model, const CopyRequest &request)
{
    const int rows = model.rowCount();
    // Rows count from 1: in a list of three, 3 passes while 0 and 4 do not. Columns count from 0.
    const bool rowSelected = request.selectedRow >= 1 && request.selectedRow <= rows;
    const bool mouseColumnInList
        = request.mouseColumn >= 0 && request.mouseColumn < model.columnCount();

    CopyText text(model, request.maskedColumns);
    switch (request.command) {
    case CopyCommand::Cell:
        if (!rowSelected || !mouseColumnInList)
            return std::nullopt;
        text.appendCell(request.selectedRow, request.mouseColumn);
        break;
    case CopyCommand::Column: {
        if (!mouseColumnInList)
            return std::nullopt;
        const QString &separator
            = request.columnJoin == ColumnJoin::Lines ? RowSeparator : CellSeparator;
        for (int row = 1; row <= rows; ++row) {
            if (row > 1)
                text.append(separator);
            text.appendCell(row, request.mouseColumn);
        }
        break;
    }
    case CopyCommand::Row:
        if (!rowSelected)
            return std::nullopt;
        text.appendRow(request.selectedRow, request.displayOrder);
        break;
    case CopyCommand::All:
        // A rough guess of the size saves most of the regrowing on big lists.
        text.reserve(qsizetype(rows) * qsizetype(request.displayOrder.size()) * 12);
        for (int row = 1; row <= rows; ++row) {
            if (row > 1)
                text.append(RowSeparator);
            text.appendRow(row, request.displayOrder);
        }
        break;
    }
    return text.take();
}
