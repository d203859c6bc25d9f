#pragma once

#include "engine/twips.h"
#include "lists/listmodel.h"
#include "listviews/rowcountmirror.h"

#include <QList>
#include <QString>
#include <QTableView>
#include <QTimer>

#include <cstdint>
#include <optional>

// The one list control of the program: a report view of its own ListModel. Rows are
// 1-based (0 means none); columns are 0-based indices in creation order. Events come
// as signals in the codes of platform/inputcodes.h: buttons 1 left, 2 right, 4 middle;
// shift bits 1 Shift, 2 Ctrl, 4 Alt; coordinates in twips (15 to a pixel) within this
// widget.
// selectRow, rowHeight and model hide QTableView's members of the same names on purpose:
// the list's users count rows from 1 and work with the ListModel.
class ListView final : public QTableView {
    Q_OBJECT

public:
    static constexpr int HeaderDragDropStyle = 0x10;
    static constexpr int FullRowSelectStyle = 0x20;
    static constexpr int TwipsPerPixel = ::TwipsPerPixel;

    explicit ListView(QWidget *parent = nullptr);

    ListModel &model() { return m_model; }
    const ListModel &model() const { return m_model; }

    void addColumn(const QString &key, const QString &title, int widthPixels);
    int columnWidth(int c) const;
    void setColumnWidth(int c, int widthPixels);
    int columnWidthTwips(int c) const;
    // The column index shown at each display position, leftmost first.
    QList<int> columnOrder() const;
    // Ignored unless order holds every column index exactly once.
    void setColumnOrder(const QList<int> &order);

    int extendedStyle() const { return m_extendedStyle; }
    void setExtendedStyle(int bits);

    int selectedRow() const;
    void selectRow(int i); // out of range: ignored
    void deselectAll();
    void scrollToRow(int i);
    void doItemsLayout() override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    // Pixels within this widget; 0 for a row out of range.
    int rowTop(int i) const;
    int rowHeight(int i) const;

    int horizontalScrollValue() const;
    int horizontalScrollMaximum() const;

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    // Stored colour values (0x00BBGGRR, a system colour, 0xFF000000 for the default).
    uint32_t backColour() const { return m_backColour; }
    uint32_t foreColour() const { return m_foreColour; }
    void setBackColour(uint32_t colour);
    void setForeColour(uint32_t colour);

signals:
    void columnClick(int column);
    void keyUp(int keyCode, int shift);
    void mouseDown(int button, int shift, int xTwips, int yTwips);
    void mouseMove(int button, int shift, int xTwips, int yTwips);
    void click();
    void dblClick();

protected slots:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void press(QMouseEvent *event, bool endsDoubleClick);
    void emitMouseEvent(
        void (ListView::*signal)(int, int, int, int), int button, const QMouseEvent *event);
    void applySelectionStyle();
    void holdRepaintsWhileRowsArrive(const QModelIndex &parent, int first);
    void releaseRepaints();
    // True when row first (0-based), put in, moves or fills what the rows area shows.
    bool rowShown(int first) const;
    void placeOwedScrollRange();

    ListModel m_model;
    RowCountMirror m_rowCountMirror{m_model};
    QString m_tag = QStringLiteral("0");
    int m_extendedStyle = 0;
    uint32_t m_backColour = 0x80000005; // system window
    uint32_t m_foreColour = 0x80000008; // system window text
    // 0-based row under the last press (-1: empty area) until its release.
    std::optional<int> m_pressedRow;
    bool m_releaseEndsDoubleClick = false;
    QTimer m_repaintThrottle;
    // What the next layout of the items has to show anew: after nothing but rows that
    // arrived below the last one shown, only the scroll range, which is then placed when
    // the repaint interval ends.
    enum class PendingLayout { None, UnseenRows, Full };
    PendingLayout m_pendingLayout = PendingLayout::None;
    bool m_scrollRangeOwed = false;
};
