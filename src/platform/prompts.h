#pragma once

#include <QString>

#include <optional>

// Message and input boxes. Texts may come from servers or files: implementations show
// them as plain text. A message box without a title of its own gets the program's title;
// an input box shows the title it is given, also an empty one.
class Prompts {
public:
    enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
    enum class Icon { None, Critical, Question, Exclamation, Information };
    // Each answer keeps a fixed code, 1 Ok to 7 No.
    enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

    virtual ~Prompts() = default;

    virtual Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title)
        = 0;
    // nullopt when the user cancels. A masked box shows what is typed as bullets.
    virtual std::optional<QString> input(const QString &prompt, const QString &title,
        const QString &defaultText = {}, bool masked = false)
        = 0;
};

inline const QString ProgramTitle = QStringLiteral("Quake 4 Sentrel");
