#pragma once

#include <QHash>
#include <QString>

#include <vector>

// Decimal texts of numbers, each made once and then shared by every cell that shows it:
// player pings and rates repeat across thousands of rows. The numbers kept are the 16-bit
// ones a reply can carry, so the table stays small whatever the replies hold.
class NumberTexts {
public:
    QString text(int n)
    {
        if (n >= 0 && n < DirectCount) {
            QString &slot = m_direct[static_cast<size_t>(n)];
            if (slot.isNull())
                slot = QString::number(n);
            return slot;
        }
        if (n < 0 || n > MaxShared)
            return QString::number(n);
        auto found = m_texts.constFind(n);
        if (found == m_texts.constEnd())
            found = m_texts.insert(n, QString::number(n));
        return *found;
    }

private:
    static constexpr int MaxShared = 65535;
    // Pings, the most frequent, are looked up without hashing.
    static constexpr int DirectCount = 1000;
    std::vector<QString> m_direct = std::vector<QString>(DirectCount);
    QHash<int, QString> m_texts;
};
