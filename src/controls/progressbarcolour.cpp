/*
 * Passes stored colours on to the bar's setters, which request the repaint.
 */
#include "progressbarcolour.h"

#include "progressbar.h"

void SetProgressBarColour(ProgressBar &bar, uint32_t colour)
{
    bar.setBarColour(colour);
}

void SetProgressBackColour(ProgressBar &bar, uint32_t colour)
{
    bar.setBackColour(colour);
}
