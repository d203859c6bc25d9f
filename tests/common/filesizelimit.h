#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

// Runs write with the process's file size limit at limitBytes: the kernel stops a write at
// the limit (part of the data in, then EFBIG), as a full disk would. The limit is lifted
// again before it returns.
inline bool withFileSizeLimit(rlim_t limitBytes, const std::function<bool()> &write)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    limited.rlim_cur = limitBytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = write();
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
    return written;
}
