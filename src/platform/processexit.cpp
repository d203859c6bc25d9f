/*
 * Flushes the C streams before ending the process, because std::_Exit need not do so.
 */
#include "processexit.h"

#include <cstdio>
#include <cstdlib>

void ImmediateProcessExit::exitProcess()
{
    std::fflush(nullptr);
    std::_Exit(0);
}
