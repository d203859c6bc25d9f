#pragma once

#include <cstdint>

class ProgressBar;

// Colour a progress bar with a stored colour value; 0xFF000000 restores the default.
void SetProgressBarColour(ProgressBar &bar, uint32_t colour);
void SetProgressBackColour(ProgressBar &bar, uint32_t colour);
