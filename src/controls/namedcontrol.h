#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

// Every control carries its control name as its objectName.
template<typename T> T *namedControl(T *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A new control of the window, named and placed at its pixel rectangle.
template<typename T> T *placedControl(QWidget *parent, const char *name, const QRect &rect)
{
    T *control = namedControl(new T(parent), name);
    control->setGeometry(rect);
    return control;
}

// A label whose text is shown as it stands: it may come from a server, a file or the network.
inline QLabel *plainLabel(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    return label;
}
