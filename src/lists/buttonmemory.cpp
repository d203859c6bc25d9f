/*
 * Keeps the last pressed button as decimal text and answers from it whether a popup menu or a
 * double click may act.
 */
#include "buttonmemory.h"

#include "engine/numbers.h"

namespace {
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
}

QString tagAfterMouseDown(int button)
{
    return QString::number(button);
}

bool tagReads(const QString &tag, int button)
{
    return LeadingNumber(tag) == button;
}

PopupDecision popupDecision(PopupRule rule, const QString &tag, int rowCount)
{
    if (!tagReads(tag, RightButton))
        return {};
    // The editor rule is settled before the row count is looked at, so an empty list still gets
    // its menu.
    if (rule == PopupRule::Editor)
        return {.showMenu = true, .resetTag = false};
    if (rowCount < 1)
        return {};
    return {.showMenu = true, .resetTag = true};
}

bool doubleClickActs(const QString &tag)
{
    return tagReads(tag, LeftButton);
}
