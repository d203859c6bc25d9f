#pragma once

#include <QString>

#include <vector>

// Decimal texts of the numbers 0 to 65535, each made once and then shared by every cell that
// shows it: player pings and rates repeat across thousands of rows.
class NumberTexts {
public:
    QString text(int n)
    {
        if (n < 0 || n > MaxShared)
            return QString::number(n);
        if (m_texts.empty())
            m_texts.resize(MaxShared + 1);
        QString &text = m_texts[static_cast<size_t>(n)];
        if (text.isNull())
            text = QString::number(n);
        return text;
    }

private:
    static constexpr int MaxShared = 65535;
    std::vector<QString> m_texts;
};
