#pragma once
// A plain list box as the master fillers see a form's list (List1): it is cleared and filled, coloured, shown
// and hidden; the pick list window's own extras (caption, filter panels, placing) do nothing.
#include "common/PickList.h"

class QListWidget;

namespace doza {

class ListPickTarget : public PickListTarget {
public:
    explicit ListPickTarget(QListWidget *list) : m_list(list) {}
    void SetMstInfo(const QString &, qint16, qint16) override {}
    void Clear(const QString &) override;
    void AddItem(const QString &text) override;
    void AddKeyedItem(const QString &text, qint32 rowNo) override;
    void SetMstButtomEnablead() override {}
    void SetListColors(QRgb background, QRgb text) override;
    int ListCount() const override;
    QString ListItem(int index) const override;
    QString FilterText() const override { return QString(); }
    bool BunkaFilterChecked() const override { return false; }
    double BunkaCode() const override { return 0; }
    void Hide() override;
    void SetCaption(const QString &) override {}
    void ShowFillterPanel() override {}
    void ShowBunkaPanel() override {}
    void ClearList() override { Clear(QString()); }
    void Show() override;
    void ScreenLeft(QObject *, int) override {}
    void ScreenTop(QObject *, int) override {}
    void ScreenWidth(QObject *, int) override {}
    void ScreenHeight(QObject *, int) override {}

private:
    QListWidget *m_list;
};

} // namespace doza
