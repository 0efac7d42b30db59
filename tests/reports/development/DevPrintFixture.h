/*
 * Set-up runs in order of need: folder settings first, then the database at the path they lead to,
 * then page recording and a card loader that reads `cases`. Tests fill `cases` through addCase,
 * and the loader notes each key asked for in `loaded`. draw goes round the loader and hands one
 * card straight to a page drawer. The static helpers then read the recorded page by object name.
 */
#pragma once
// A work folder with the development case database, pages recorded instead of printed, and cases handed to the
// print runs from memory.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <map>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "cases/DevelopmentCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "platform/db/Database.h"
#include "reports/development/DevCardPrint.h"
#include "storage/DevelopmentCaseDb.h"
#include "support/RecordedPages.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class DevPrintFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        caseFolder = path("data/0001");
        QDir().mkpath(caseFolder);
        dbPath = JireiDB_Path(U("Z01.MDB"), 3);
        Database db;
        Create_ZouseiDB(U("SI_Z01"), 0, dbPath, db);
        db.Close();
        StartRecordingPages();
        // The lambda holds `this`, so it must not outlive the fixture; TearDown puts the previous
        // loader back.
        previousLoader = SetDevCardLoader([this](const CaseKey &key) -> CardBuffer & {
            loaded.push_back(key);
            auto it = cases.find(key.kanri1 + QString::number(key.kanri2));
            if (it == cases.end()) {
                // Cleared again on each miss, because the caller gets a reference and may have
                // written into `empty` before.
                ClearDevelopmentCard(empty);
                return empty;
            }
            return it->second;
        });
    }
    void TearDown() override {
        // The loader goes back first, while the members it reads still exist.
        SetDevCardLoader(previousLoader);
        StopRecordingPages();
        TestEnv::TearDown();
    }

    // A cleared card showing the key, public, with the given inputs.
    static CardBuffer card(const CaseKey &key = {U("中央"), 4}) {
        CardBuffer c;
        ClearDevelopmentCard(c);
        c.setText(U("ImT_Z01_1"), 0, key.kanri1);
        c.setNumber(U("ImN_Z01_1"), 0, key.kanri2);
        return c;
    }
    // Must build the key as the loader does: 東 and 2 give 東2. A second card under the same key
    // replaces the first.
    void addCase(const CaseKey &key, const CardBuffer &c) { cases[key.kanri1 + QString::number(key.kanri2)] = c; }

    // One page drawn by the drawer with the options, from the recording.
    ReportPage draw(void (*drawer)(const DevCardPageCall &), const CardBuffer &c, DevCardPrintOptions o = {}) {
        // Set on the local copy, so a mode passed in by the caller has no effect.
        o.mode = 1;
        DevCardPageCall call{&o, &c, 0};
        drawer(call);
        std::vector<ReportPage> pages = TakeRecordedPages();
        // ASSERT_EQ cannot be used in a function that returns a value, so an empty recording falls
        // through to a blank page.
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? ReportPage(ReportForm{}) : pages.front();
    }

    static QString text(const ReportPage &p, const char *name) { return FieldText(p, U(name)); }
    static bool shown(const ReportPage &p, const char *name) { return FieldVisible(p, U(name)); }
    // The visible objects among those named.
    static QStringList visibleOf(const ReportPage &p, const QStringList &names) {
        // A name the page does not have is left out just like a hidden one, and the result keeps
        // the order of `names`.
        QStringList out;
        for (const QString &n : names)
            if (const ReportObject *o = p.object(n); o && o->visible)
                out << n;
        return out;
    }
    static QStringList drawnTexts(const ReportPage &p) {
        QStringList out;
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.kind == PageDrawing::TextBox)
                out << d.drawing.text;
        return out;
    }

    QString caseFolder, dbPath;
    std::map<QString, CardBuffer> cases;
    std::vector<CaseKey> loaded;
    CardBuffer empty;
    DevCardLoader previousLoader;
};

} // namespace doza::test
