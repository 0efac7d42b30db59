/*
 * Fills pick lists from master files for the entry screens, in two ways. ShowMasterPickList fills
 * the shared list window and shows it at the size it sets for the screen; FillListFromMaster fills
 * a screen's own list box through ListBoxLines, which passes lines on to the widget and ignores
 * window matters such as captions, panels and placing.
 */
#include "settings/ui/MasterPickList.h"

#include <QListWidget>

#include "common/Paths.h"
#include "common/PickList.h"
#include "common/ReportingErrors.h"
#include "controls/ListHelpers.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/ui/frmListBox.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

// A screen's list box as the master fillers see it: lines only.
class ListBoxLines : public PickListTarget {
public:
    explicit ListBoxLines(QListWidget *list) : m_list(list) {}
    void SetMstInfo(const QString &, qint16, qint16) override {}
    void Clear(const QString &) override { m_list->clear(); }
    void AddItem(const QString &text) override {
        // Empty lines are dropped, so row positions in the widget can differ from the order in
        // which the filler sent them.
        if (!text.isEmpty())
            m_list->addItem(text);
    }
    void AddKeyedItem(const QString &text, qint32 rowNo) override {
        if (!text.isEmpty())
            ListControl(m_list).addItem(text, rowNo);
    }
    void SetMstButtomEnablead() override {}
    void SetListColors(QRgb, QRgb) override {}
    int ListCount() const override { return m_list->count(); }
    QString ListItem(int index) const override { return m_list->item(index) ? m_list->item(index)->text() : QString(); }
    // Neutral answers, no text, no tick and code 0, since a bare list box has no filter controls
    // to ask.
    QString FilterText() const override { return QString(); }
    bool BunkaFilterChecked() const override { return false; }
    double BunkaCode() const override { return 0; }
    void Hide() override { m_list->hide(); }
    void SetCaption(const QString &) override {}
    void ShowFillterPanel() override {}
    void ShowBunkaPanel() override {}
    void ClearList() override { m_list->clear(); }
    // Filling does not bring the list up; showing and placing it is left to the screen.
    void Show() override {}
    void ScreenLeft(QObject *, int) override {}
    void ScreenTop(QObject *, int) override {}
    void ScreenWidth(QObject *, int) override {}
    void ScreenHeight(QObject *, int) override {}

private:
    QListWidget *m_list;
};

} // namespace

bool ShowMasterPickList(frmListBox &list, QWidget *screen, const QString &path, bool codeMaster, ToldOnce *told) {
    auto fill = [&] {
        if (codeMaster)
            LotCode_FillList(list, path);
        else
            LotMaster_FillList(list, path);
    };
    // With a ToldOnce the failure is reported through it under the master's path; without one it
    // is swallowed. Either way the list window is not shown.
    if (told) {
        if (!told->run(fill, path))
            return false;
    } else {
        try {
            fill();
        } catch (...) {
            return false;
        }
    }
    list.ScreenWidth(screen, 3000);
    list.ScreenHeight(screen, 3000);
    // Shown where the screen placed it, at that size: placed again at the focused control, a list of the
    // types 0 and 10 would be sized 3800 × 5000 over it.
    list.ShowForm(false);
    return true;
}

bool FillListFromMaster(QListWidget *list, const QString &formName, const QString &path, int listMode, int width) {
    // Cleared before the file test, so entries of an earlier master do not stay behind when this
    // one is missing.
    list->clear();
    if (!FileExists(path))
        return false;
    ListBoxLines lines(list);
    QString master = path;
    Mst_FillPickListInto(lines, formName, master, qint16(listMode), qint16(width));
    return true;
}

} // namespace doza
