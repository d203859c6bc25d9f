#pragma once

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <array>
#include <cstdint>

class QLabel;

// A container laying out its first two panes side by side or one above the other,
// with a bar between them that the user drags. Sizes and positions are in twips
// (15 to a pixel). Slot A is the first pane added, slot B the second; positions 1
// and 2 (left/top, right/bottom) hold A and B, or B and A with InvertControls. The
// properties ending in 1 or 2 address positions; minimum and visible flag are kept
// per slot. A pane that is a list view is placed one pixel beyond the edges it
// touches and one pixel larger on each side, so that its own border is hidden.
class Resizer final : public QFrame {
    Q_OBJECT

public:
    static constexpr int StackedOrientation = 0;
    static constexpr int SideBySideOrientation = 1;

    explicit Resizer(QWidget *parent = nullptr);

    // Reparents the pane into the control, in front of the bar. Only the first two
    // panes added take part in the layout.
    void addPane(QWidget *pane);

    int SeparatorSize() const { return m_separatorSize; }
    void setSeparatorSize(int twips); // below 15: ignored

    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);

    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style); // 0 none, 1 single

    bool InvertControls() const { return m_invertControls; }
    void setInvertControls(bool invert);

    uint32_t backColour() const { return m_backColour; }
    void setBackColour(uint32_t colour);

    int Appearance() const { return m_appearance; }
    void setAppearance(int appearance); // 0 flat, 1 3-D

    // Hides QWidget::setEnabled on purpose: the panes follow the control explicitly.
    void setEnabled(bool enabled);

    QString ControlName1() const { return paneName(1); }
    QString ControlName2() const { return paneName(2); }

    int MinControlSize1() const { return m_minimumSize[slotAt(1)]; }
    int MinControlSize2() const { return m_minimumSize[slotAt(2)]; }
    void setMinControlSize1(int twips) { setMinimumAt(1, twips); }
    void setMinControlSize2(int twips) { setMinimumAt(2, twips); }

    bool Control1Visible() const { return m_visible[slotAt(1)]; }
    bool Control2Visible() const { return m_visible[slotAt(2)]; }
    void setControl1Visible(bool visible) { setVisibleAt(1, visible); }
    void setControl2Visible(bool visible) { setVisibleAt(2, visible); }

    int Control1Size() const { return paneSizeAt(1); }
    int Control2Size() const { return paneSizeAt(2); }
    void setControl1Size(int twips) { setPaneSizeAt(1, twips); }
    void setControl2Size(int twips) { setPaneSizeAt(2, twips); }

    // How much lower Control2Size reads back than the value just given to
    // setControl2Size, when no minimum clamps it: the layout places pane 2 from pane 1's
    // size, so the separator and the border come off and a list view as pane 1 gives
    // back its hidden border. Exact for values and separators in whole pixels, which is
    // what the control itself reports; add it to a read-back size before storing it.
    int control2SizeShortfall() const;

signals:
    // After every drag step of the bar.
    void dragged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int SlotA = 0;
    static constexpr int SlotB = 1;
    struct Panes {
        QWidget *slotA = nullptr;
        QWidget *slotB = nullptr;
        QWidget *first = nullptr; // position 1
        QWidget *second = nullptr; // position 2
        bool complete() const { return first && second; }
    };

    int slotAt(int position) const;
    Panes gatherPanes() const;
    QWidget *paneAt(int position) const;
    QString paneName(int position) const;
    int paneSizeAt(int position) const;
    void setMinimumAt(int position, int twips);
    void setVisibleAt(int position, bool visible);
    void setPaneSizeAt(int position, int twips);

    void layoutPanes();
    void showOnePane(QWidget *hidden, QWidget *shown);
    void layoutBothPanes(const Panes &panes);
    void dragTo(const QPoint &pixels, Qt::MouseButtons buttons);

    void applyFrame();
    bool isStacked() const { return m_orientation == StackedOrientation; }
    // Along the axis of the panes: heights when stacked, widths otherwise.
    int outerExtent() const;
    int innerExtent() const;

    QWidget *m_clientArea;
    QLabel *m_bar;
    // Every pane added, in order; the first two still contained are slots A and B.
    QList<QPointer<QWidget>> m_panes;

    int m_separatorSize = 45;
    int m_orientation = SideBySideOrientation;
    int m_borderStyle = 1;
    bool m_invertControls = false;
    uint32_t m_backColour = 0x8000000Fu;
    int m_appearance = 1;
    std::array<int, 2> m_minimumSize{90, 90};
    std::array<bool, 2> m_visible{true, true};

    QPoint m_anchor; // twips
    bool m_dragBusy = false;
};
