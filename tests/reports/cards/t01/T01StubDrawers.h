#pragma once
// Transaction card drawers that stand in for the real ones: each notes its call and, given no page, prints a page
// of its own whose field 管理 names the drawer and the case ("PRN_01_5_M:東1").
#include <QFileInfo>
#include <functional>

#include "reports/cards/CardPageTools.h"
#include "reports/cards/t01/T01CardDispatch.h"
#include "reports/output/PageDrawing.h"
#include "support/ReportFormFiles.h"

namespace doza::test {

inline const char *const kT01DrawerNames[] = {"PRN_01_1", "PRN_01_2",   "PRN_01_3", "PRN_01_4",
                                              "PRN_01_5", "PRN_01_5_M", "PRN_01_6"};

using T01CallNote = std::function<void(const QString &drawer, const T01CardCall &call)>;

inline void InstallStubT01Drawers(T01CallNote note = {}) {
    WriteReportForm(QStringLiteral("stub.crf"), "DOZA-REPORT-FORM 2\npage paper=A4 orientation=1\n"
                                                "field name=\"管理\" x=1000 y=1000 w=3000 h=500\nEND\n");
    for (const char *n : kT01DrawerNames) {
        const QString name = QString::fromLatin1(n);
        SetT01CardDrawer(name, [name, note](const T01CardCall &call) {
            if (note)
                note(name, call);
            if (call.crfrm)
                return;
            CardPageArgs a;
            a.form = QStringLiteral("stub.crf");
            a.mode = call.mode;
            a.beginJob = call.bStartDoc;
            a.duplex = call.duplex;
            a.printerKey = call.printerKey;
            std::unique_ptr<ReportPage> page = OpenCardPage(a);
            if (page)
                SetObjText(*page, QStringLiteral("管理"),
                           name + u':' + call.card->text(QStringLiteral("ImT_T01_1"), 0));
            CloseCardPage(page, call.mode);
        });
    }
}

inline void RemoveStubT01Drawers() {
    for (const char *n : kT01DrawerNames)
        SetT01CardDrawer(QString::fromLatin1(n), {});
}

} // namespace doza::test
