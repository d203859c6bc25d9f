#pragma once

#include <QUrl>

// Opens a web page in the user's browser; a failure is not reported.
class WebPages {
public:
    virtual ~WebPages() = default;
    virtual void open(const QUrl &page) = 0;
};

class DesktopWebPages final : public WebPages {
public:
    void open(const QUrl &page) override;
};
