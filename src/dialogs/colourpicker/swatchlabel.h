#pragma once

#include <QLabel>

// A bordered label of the colour picker that runs a command when clicked: the two colour
// swatches and the complementary-colour command.
class SwatchLabel final : public QLabel {
    Q_OBJECT
public:
    explicit SwatchLabel(QWidget *parent);

    // The swatch's colour: a stored colour value, a system colour shown in its palette role.
    void setBackColour(uint32_t colour);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
