#pragma once
// The embedded browser that shows a map page (the program's own "Map\index.html", a capture page, or a page
// of the map server) and implements the page channel over it. The page's form "Form" is read and written
// through scripts; the document's click and mouse-up events arrive as signals.
#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

#include "maps/MapPageLink.h"

namespace doza {

class WebMapPage : public QWidget, public MapPageLink {
    Q_OBJECT
public:
    explicit WebMapPage(QWidget *parent = nullptr);
    ~WebMapPage() override;

    // What the embedded browser needs before the application object exists: shared GL contexts, and the
    // browser's sandbox and GPU off where they cannot run (as root, without a display). Call it first in main().
    static void PrepareProcess();

    // Loads a local file (full path) or a web address. Completion is signalled; the page window is held
    // from the completion of a document whose address equals `windowUrl` (a local path compared without
    // letter case); other completions only signal.
    void Navigate(const QString &address, const QString &windowUrl = QString());
    void Reload();
    QString Url() const;
    // The document's body text ("" until loaded).
    QString BodyText();
    // The whole document drawn into an image, scroll bars hidden.
    QImage Capture();
    // Longest wait of one call on the page, in milliseconds.
    void SetCallTimeout(int ms);

    bool HasWindow() const override;
    bool Run(const QString &call, QString &error) override;
    bool Field(const QString &name, QString &value) override;
    bool SetField(const QString &name, const QString &value) override;
    bool Choices(const QString &name, QList<Choice> &choices) override;
    bool SetChoiceChecked(const QString &name, int index, bool checked) override;

Q_SIGNALS:
    // A document finished loading (ok false when it failed to load); the address as the browser reports it.
    void documentComplete(const QString &url, bool ok);
    void documentClick();
    void documentMouseUp();

private:
    bool evaluate(const QString &script, QVariant &result, QString &error);
    void pageEvent(bool click);
    void releaseEvents();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace doza
