#pragma once
// The program's only channel to a map page: one-line script calls into the page window and the fields of the
// page's form "Form". The map window and the capture windows hold a page through this interface; the web view
// implements it, tests hold a recording fake.
#include <QList>
#include <QString>

namespace doza {

class MapPageLink {
public:
    virtual ~MapPageLink() = default;

    // True once a page window is held (the page's document has completed).
    virtual bool HasWindow() const = 0;
    // Runs one call such as "setZoom(17)" in the page window and waits (bounded) until it ran. False with the
    // reason in `error` when no window is held, the script threw or the page did not answer in time.
    virtual bool Run(const QString &call, QString &error) = 0;

    // The value of the form field `name`; false when the page has no such field.
    virtual bool Field(const QString &name, QString &value) = 0;
    virtual bool SetField(const QString &name, const QString &value) = 0;

    // The items of the radio group `name` of the form, in page order.
    struct Choice {
        QString value;
        bool checked = false;
    };
    virtual bool Choices(const QString &name, QList<Choice> &choices) = 0;
    virtual bool SetChoiceChecked(const QString &name, int index, bool checked) = 0;
};

} // namespace doza
