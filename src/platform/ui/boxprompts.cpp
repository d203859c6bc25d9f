/*
 * Turns the program's own prompt requests into modal Qt boxes and maps what the user did back to
 * the program's answers. A message goes through the button and icon tables, runs in its box, and
 * the button that ends it is translated back. A text input ends in either the entered text or no
 * value. Both block until the box closes, and both show their text literally, not as markup.
 */
#include "boxprompts.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons standardButtons(Prompts::Buttons buttons)
{
    switch (buttons) {
    case Prompts::Buttons::Ok: return QMessageBox::Ok;
    case Prompts::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompts::Buttons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case Prompts::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Prompts::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Prompts::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumerators; the box still gets a button to close it
    // with.
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::None: return QMessageBox::NoIcon;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::Exclamation: return QMessageBox::Warning;
    case Prompts::Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Cancel shares the default branch with every button not listed.
Prompts::Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Prompts::Answer::Ok;
    case QMessageBox::Abort: return Prompts::Answer::Abort;
    case QMessageBox::Retry: return Prompts::Answer::Retry;
    case QMessageBox::Ignore: return Prompts::Answer::Ignore;
    case QMessageBox::Yes: return Prompts::Answer::Yes;
    case QMessageBox::No: return Prompts::Answer::No;
    default: return Prompts::Answer::Cancel;
    }
}

QString titleOrProgram(const QString &title)
{
    return title.isEmpty() ? ProgramTitle : title;
}

}

Prompts::Answer BoxPrompts::message(
    const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    QMessageBox box(boxIcon(icon), titleOrProgram(title), text, standardButtons(buttons), m_parent);
    // Qt guesses the format otherwise, and a text holding tags such as <b> would be rendered as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    return answerOf(box.exec());
}

std::optional<QString> BoxPrompts::input(
    const QString &prompt, const QString &title, const QString &defaultText, bool masked)
{
    QInputDialog dialog(m_parent);
    // As given, also when empty: the join-by-address box has no title in most languages.
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    // QInputDialog has no text format setting of its own, so its label is changed directly. This
    // follows the setters because they create the label.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Accepting an empty field gives an empty string, which callers can tell apart from the
    // nullopt of a cancel.
    return dialog.textValue();
}
