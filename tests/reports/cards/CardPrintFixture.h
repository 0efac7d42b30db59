#pragma once
// A work folder for the case-card prints: the transaction case database, pages recorded instead of printed, no
// skipped step left from an earlier test, and cases handed to the runs from memory by kind and key.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/StepLog.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "reports/cards/CardCaseLoad.h"
#include "storage/TransactionCaseDb.h"
#include "support/RecordedPages.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

// No step of the run was passed over (a complete case prints every item).
inline void ExpectNoSkippedSteps() {
    for (const SkippedStep &s : skippedSteps())
        ADD_FAILURE() << "skipped " << s.scope.toStdString() << ": " << s.step.toStdString() << " ("
                      << s.reason.toStdString() << ")";
}

class CardPrintFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        caseFolder = path("data/0001");
        QDir().mkpath(caseFolder);
        Database db;
        Create_TorihikiDB(U("SI_T01"), JireiDB_Path(U("T01.MDB"), 3), db);
        db.Close();
        ClearSkippedSteps();
        StartRecordingPages();
        previousLoader = SetCardPrintLoader([this](CaseCardSession &session, const CaseKey &key) -> CardBuffer & {
            loaded.push_back(key);
            auto it = cases.find(name(session, key));
            if (it == cases.end()) {
                session.kind().clear(session.card);
                return session.card;
            }
            session.card = it->second;
            return session.card;
        });
    }
    void TearDown() override {
        SetCardPrintLoader(previousLoader);
        StopRecordingPages();
        ClearSkippedSteps();
        TestEnv::TearDown();
    }

    // A cleared card of the session's kind showing the key.
    static CardBuffer card(CaseCardSession &session, const CaseKey &key) {
        CardBuffer c;
        session.kind().clear(c);
        c.setText(QString::fromUtf8(session.kind().keyTextArray), 0, key.kanri1);
        c.setNumber(QString::fromUtf8(session.kind().keyNumberArray), 0, key.kanri2);
        return c;
    }
    void addCase(CaseCardSession &session, const CaseKey &key, const CardBuffer &c) { cases[name(session, key)] = c; }

    // A case data list: column 1 the tick, 管理１ and 管理２ in columns 2 and 3.
    static void fillList(GridModel &list, const std::vector<CaseKey> &keys, const std::vector<bool> &ticked) {
        list.SetMaxCols(3);
        list.SetMaxRows(int(keys.size()));
        for (int r = 1; r <= int(keys.size()); ++r) {
            list.SetText(1, r, ticked[size_t(r - 1)] ? U("1") : U("0"));
            list.SetText(2, r, keys[size_t(r - 1)].kanri1);
            list.SetText(3, r, QString::number(keys[size_t(r - 1)].kanri2));
        }
    }
    // The texts drawn in boxes on a page, in drawing order; the first box drawing of a text.
    static QStringList drawnTexts(const ReportPage &p) {
        QStringList out;
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.kind == PageDrawing::TextBox)
                out << d.drawing.text;
        return out;
    }
    static const PageDrawing *drawn(const ReportPage &p, const QString &text) {
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.kind == PageDrawing::TextBox && d.drawing.text == text)
                return &d.drawing;
        return nullptr;
    }
    // Objects of a page that come nearer than 2 mm to an edge of its paper once the page's origin and scale
    // are applied (named by kind or name and place on the paper); printers lose what lies there.
    static QStringList offTheSheet(const ReportPage &p) {
        int width = 0, height = 0;
        PaperSizeOfCode(p.output.paperCode, width, height);
        if (p.output.orientation == 2)
            std::swap(width, height);
        const double k = p.output.scale / 100.0, margin = 200;
        width -= int(margin), height -= int(margin);
        QStringList out;
        for (const ReportObject &o : p.objects()) {
            const double left = (std::min(o.startX, o.endX) + p.output.originX) * k;
            const double right = (std::max(o.startX, o.endX) + p.output.originX) * k;
            const double top = (std::min(o.startY, o.endY) + p.output.originY) * k;
            const double bottom = (std::max(o.startY, o.endY) + p.output.originY) * k;
            if (left < margin || top < margin || right > width || bottom > height)
                out << QStringLiteral("%1 %2,%3-%4,%5")
                           .arg(o.name.isEmpty() ? QString::number(int(o.kind)) : o.name)
                           .arg(left)
                           .arg(top)
                           .arg(right)
                           .arg(bottom);
        }
        return out;
    }
    static QStringList pageForms(const std::vector<ReportPage> &pages) {
        QStringList out;
        for (const ReportPage &p : pages)
            out << QFileInfo(p.path()).fileName();
        return out;
    }

    QString caseFolder;
    std::vector<CaseKey> loaded;

private:
    static QString name(CaseCardSession &session, const CaseKey &key) {
        return QString::fromUtf8(session.kind().keyTextArray) + u'|' + key.kanri1 + u'|' + QString::number(key.kanri2);
    }
    std::map<QString, CardBuffer> cases;
    CardPrintLoader previousLoader;
};

} // namespace doza::test
