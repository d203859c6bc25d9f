#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <algorithm>

// Whether every caption a window shows fits the place the window gives it, over the
// languages: for each control the tightest of its captions is kept and then judged.

// A caption as drawn into its place: its width and height, and the place's.
struct CaptionFit {
    QSize caption;
    QSize room;
    QString text;
    int language = 0;
};

// Pixels to spare on the tighter side; negative when the caption does not fit.
inline int slack(const CaptionFit &fit)
{
    return std::min(
        fit.room.width() - fit.caption.width(), fit.room.height() - fit.caption.height());
}

// A label's text in its contents, on the lines its height holds when it wraps.
inline CaptionFit labelFit(const QLabel &label, const QString &text, int language)
{
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics = label.fontMetrics();
    const QSize drawn = label.wordWrap()
        ? metrics
              .boundingRect(QRect(0, 0, room.width(), 10000),
                  static_cast<int>(label.alignment()) | Qt::TextWordWrap, text)
              .size()
        : metrics.size(0, text);
    return {drawn, room.size(), text, language};
}

// A push button's, check box's or option button's caption beside its indicator, in the
// contents rectangle the style draws it in.
inline CaptionFit buttonCaptionFit(const QAbstractButton &button, int language)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle::SubElement element = qobject_cast<const QCheckBox *>(&button)
        ? QStyle::SE_CheckBoxContents
        : qobject_cast<const QRadioButton *>(&button) ? QStyle::SE_RadioButtonContents
                                                      : QStyle::SE_PushButtonContents;
    const QRect room = button.style()->subElementRect(element, &option, &button);
    return {button.fontMetrics().size(Qt::TextShowMnemonic, button.text()), room.size(),
        button.text(), language};
}

// A drop-down list's item in its closed box, beside the arrow.
inline CaptionFit comboItemFit(const QComboBox &box, int item, int language)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    const QRect room = box.style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    const QString text = box.itemText(item);
    return {box.fontMetrics().size(Qt::TextSingleLine, text), room.size(), text, language};
}

class TightestCaptions {
public:
    void keep(const QString &control, const CaptionFit &fit)
    {
        if (!m_tightest.contains(control) || slack(fit) < slack(m_tightest[control]))
            m_tightest[control] = fit;
    }

    // Every caption of the window's controls that show (labels with text, buttons, check
    // boxes, option buttons, drop-down list items), under "window.control".
    void measure(const QWidget &window, int language)
    {
        const QString prefix = window.objectName() + QLatin1Char('.');
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            if (shows(window, *label) && !label->text().isEmpty())
                keep(prefix + label->objectName(), labelFit(*label, label->text(), language));
        }
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (shows(window, *button) && !button->text().isEmpty())
                keep(prefix + button->objectName(), buttonCaptionFit(*button, language));
        }
        for (const QComboBox *box : window.findChildren<QComboBox *>()) {
            if (!shows(window, *box))
                continue;
            for (int item = 0; item < box->count(); ++item)
                keep(prefix + box->objectName(), comboItemFit(*box, item, language));
        }
    }

    int count() const { return static_cast<int>(m_tightest.size()); }
    const QMap<QString, CaptionFit> &fits() const { return m_tightest; }

    void expectEveryCaptionFits() const
    {
        for (auto fit = m_tightest.cbegin(); fit != m_tightest.cend(); ++fit) {
            EXPECT_GE(slack(*fit), 0)
                << fit.key().toStdString() << ": \"" << fit->text.toStdString() << "\" of language "
                << fit->language << " takes " << fit->caption.width() << "x"
                << fit->caption.height() << " of " << fit->room.width() << "x"
                << fit->room.height();
        }
    }

private:
    static bool shows(const QWidget &window, const QWidget &control)
    {
        return control.isVisibleTo(&window) && !control.objectName().isEmpty();
    }

    QMap<QString, CaptionFit> m_tightest;
};
