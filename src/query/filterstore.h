#pragma once

#include "engine/filterrow.h"

#include <QList>
#include <QString>

// The filter window's controls as the display rule reads them.
class FilterStore {
public:
    virtual ~FilterStore() = default;
    // 0 unticked, 1 ticked (the values stored in the settings, not Qt's 2 for ticked).
    virtual int chkIncludeEmpty() const = 0;
    virtual int chkIncludeFull() const = 0;
    virtual int chkIncludePassworded() const = 0;
    virtual int chkMaxPing() const = 0;
    virtual QString txtMaxPing() const = 0;
    virtual QList<FilterRow> filterRows() const = 0;
};
