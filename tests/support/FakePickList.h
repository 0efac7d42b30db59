/*
 * Fillers write through the overridden calls, and a test then reads the public fields. Lines and
 * their record numbers sit in two parallel lists that both clearing calls empty together. The
 * filter fields run the other way: a test presets them and the getters hand them to the filler.
 * Placement, show and hide calls are logged in one list that no clear empties.
 */
#pragma once
// A pick-list target that records what fillers do to it, for tests of the fillers.
#include <QStringList>

#include "common/PickList.h"

namespace doza::test {

class FakePickList : public PickListTarget {
public:
    void SetMstInfo(const QString &dbName, qint16 listType, qint16 listByte) override
    {
        master = dbName;
        type = listType;
        width = listByte;
    }
    void Clear(const QString &c) override
    {
        caption = c.isEmpty() ? QStringLiteral("リスト") : c;
        lines.clear();
        rowNos.clear();
        fillterPanel = false;
        bunkaPanel = false;
        ++clears;
    }
    void AddItem(const QString &text) override
    {
        // Empty text adds no line, so ListCount can stay below the number of calls.
        if (!text.isEmpty())
            lines << text;
    }
    void AddKeyedItem(const QString &text, qint32 rowNo) override
    {
        if (text.isEmpty())
            return;
        lines << text;
        // Pads for plain lines added before: two of them, then one keyed 7, give 0, 0, 7. Plain
        // lines after the last keyed one have no entry, so rowNos can be shorter than lines.
        rowNos.resize(lines.size());
        rowNos.back() = rowNo;
    }
    void SetMstButtomEnablead() override
    {
        ++enables;
        // Drops a preset filter text, so FilterText is empty from here until it is set again.
        filterText.clear();
    }
    void SetListColors(QRgb b, QRgb t) override
    {
        background = b;
        foreground = t;
    }
    int ListCount() const override { return int(lines.size()); }
    // An index out of range gives an empty string.
    QString ListItem(int i) const override { return lines.value(i); }
    QString FilterText() const override { return filterText; }
    bool BunkaFilterChecked() const override { return bunkaChecked; }
    double BunkaCode() const override { return bunkaCode; }
    void Hide() override
    {
        hidden = true;
        steps << QStringLiteral("hide");
    }
    void SetCaption(const QString &c) override { caption = c; }
    void ShowFillterPanel() override { fillterPanel = true; }
    void ShowBunkaPanel() override { bunkaPanel = true; }
    // Unlike Clear, keeps the caption and both panel flags.
    void ClearList() override
    {
        lines.clear();
        rowNos.clear();
        ++listClears;
    }
    void Show() override
    {
        hidden = false;
        steps << QStringLiteral("show");
    }
    void ScreenLeft(QObject *, int x) override { steps << QStringLiteral("left %1").arg(x); }
    void ScreenTop(QObject *, int y) override { steps << QStringLiteral("top %1").arg(y); }
    void ScreenWidth(QObject *, int w) override { steps << QStringLiteral("width %1").arg(w); }
    void ScreenHeight(QObject *, int h) override { steps << QStringLiteral("height %1").arg(h); }

    QString master;
    qint16 type = 0;
    qint16 width = 0;
    QString caption;
    QStringList lines;
    QList<qint32> rowNos; // the record of each keyed line (0 for a line added without one)
    int clears = 0;
    int listClears = 0; // ClearList calls
    int enables = 0;
    QRgb background = 0;
    QRgb foreground = 0;
    QString filterText;
    bool bunkaChecked = false;
    double bunkaCode = 0;
    bool hidden = false;
    bool fillterPanel = false;
    bool bunkaPanel = false;
    // Placement, showing and hiding in call order ("top 2000", "show", "hide", ...).
    QStringList steps;
};

} // namespace doza::test
