#include "storednumber.h"

#include "engine/numbers.h"
#include "engine/settingsstore.h"

std::optional<int> storedWholeNumber(const QString &key, int absentValue, int minimum, int maximum)
{
    const QString text = MasterQuery::setting(key, absentValue);
    const std::optional<int32_t> number = toInt32(QStringView(text));
    // toInt32 rounds "12.5" to 12; a stored value must already be whole.
    if (!number || LeadingNumber(text) != *number || *number < minimum || *number > maximum)
        return std::nullopt;
    return *number;
}
