#pragma once

#include "query/filterstore.h"

// A filter window as the tests set it: every switch and row plain data, and a count of the
// reads of the rows (each read is a copy of them all).
class FakeFilterStore final : public FilterStore {
public:
    int includeEmpty = 1;
    int includeFull = 1;
    int includePassworded = 1;
    int maxPing = 0;
    QString maxPingText = QStringLiteral("100");
    QList<FilterRow> rows;
    mutable int rowReads = 0;

    int chkIncludeEmpty() const override { return includeEmpty; }
    int chkIncludeFull() const override { return includeFull; }
    int chkIncludePassworded() const override { return includePassworded; }
    int chkMaxPing() const override { return maxPing; }
    QString txtMaxPing() const override { return maxPingText; }
    QList<FilterRow> filterRows() const override
    {
        ++rowReads;
        return rows;
    }
};
