#include "dialogs/colourpicker/colourpainters.h"
#include "dialogs/colourpicker/colourpicker.h"
#include "dialogs/colourpicker/coloursurface.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>

#include "silentprompts.h"
#include "widgetbenchmain.h"

#include <benchmark/benchmark.h>

namespace {

const char *const ModeNames[PickerModeCount]
    = {"hue", "saturation", "brightness", "red", "green", "blue"};

// The box and the strip of one mode painted afresh, as a drag in the box or a release in the
// strip does.
void BM_PaintBoxAndStrip(benchmark::State &state)
{
    const auto mode = static_cast<PickerMode>(state.range(0));
    PickerState picker;
    picker.hsb = {700, 180, 220};
    picker.components = {40, 120, 200};
    QImage box = newSurfaceImage(ColourBoxSize, ColourBoxSize);
    QImage strip = newSurfaceImage(StripWidth, ColourBoxSize);
    for (auto _ : state) {
        paintColourBox(box, mode, picker);
        paintStrip(strip, mode, picker);
        benchmark::DoNotOptimize(box.constBits());
    }
    state.SetLabel(ModeNames[state.range(0)]);
}
BENCHMARK(BM_PaintBoxAndStrip)->DenseRange(0, PickerModeCount - 1)->Unit(benchmark::kMillisecond);

void send(QWidget *target, QEvent::Type type, QPoint position)
{
    // A Qt mouse event carries the buttons held after it, so a release reports none while a press
    // and a move report the left one.
    QMouseEvent event(type, position, target->mapToGlobal(QPointF(position)), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The whole window's work for one press, move and release in the strip: boxes, swatch, strip
// markers and the box repainted with its marker state.
void BM_StripClickInTheWindow(benchmark::State &state)
{
    SilentPrompts prompts;
    frmColourPicker picker(prompts, nullptr);
    picker.Form_Load(0x00C87828u, 0);
    picker.findChild<QRadioButton *>(QStringLiteral("objOption_%1").arg(state.range(0)))->click();
    auto *strip = picker.findChild<ColourSurface *>(QStringLiteral("picThinBox"));
    int row = 0;
    for (auto _ : state) {
        // The row changes in every pass and the drag ends at its mirror image: the first press is
        // at row 37, its move and release at 218.
        row = (row + 37) % ColourBoxSize;
        send(strip, QEvent::MouseButtonPress, {10, row});
        send(strip, QEvent::MouseMove, {10, 255 - row});
        send(strip, QEvent::MouseButtonRelease, {10, 255 - row});
    }
    state.SetLabel(ModeNames[state.range(0)]);
}
BENCHMARK(BM_StripClickInTheWindow)
    ->DenseRange(0, PickerModeCount - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
