#pragma once

#include "scratchfolders.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

// The main of a Google Benchmark program over widgets: offscreen unless told otherwise, in
// scratch folders; afterRun runs before the application goes, then the goals are printed.
inline int runWidgetBenchmarks(
    int argc, char **argv, const char *goals = nullptr, const std::function<void()> &afterRun = {})
{
    const ScratchFolders folders;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (afterRun)
        afterRun();
    if (goals)
        std::printf("%s\n", goals);
    return 0;
}
