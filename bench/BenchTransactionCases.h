#pragma once
// The transaction cases of the card benchmarks: a residential case filled as an appraiser fills its card, and a
// work folder (title page, case database, allocation sheets) of many such cases, the first ones saved through
// the card and the others copies of their rows under their own keys.
#include <QDir>
#include <QString>
#include <algorithm>
#include <cstdlib>

#include "BenchCaseRows.h"
#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/AllocationStore.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "platform/db/Database.h"
#include "storage/CatalogueDbs.h"
#include "storage/TransactionCaseDb.h"

namespace doza::bench {

inline CaseKey keyOf(int i) {
    return {QStringLiteral("T%1").arg(i / 50, 5, 10, QLatin1Char('0')), double(i % 50 + 1)};
}

// A residential (every tenth a prospective) case with what the calculation and the time adjustment read:
// areas and prices of page 1, contract and cause dates with their eras, both correction pages with rates,
// price levels and standardization rows; some texts and distances as a filled card has them.
inline void fillCard(CardBuffer &card, int i, int seed) {
    const QString t1 = QStringLiteral("ImT_T01_1");
    const QString n1 = QStringLiteral("ImN_T01_1");
    const CaseKey key = keyOf(i);
    ClearTransactionCard(card);
    card.setText(t1, 0, key.kanri1);
    card.setNumber(n1, 0, key.kanri2);
    card.setText(t1, 2, QStringLiteral("J%1").arg(i));
    card.setNumber(n1, 4, i);
    card.setText(t1, 3, QStringLiteral("鑑定%1-%2").arg(i % 40).arg(seed));
    card.setText(t1, 6, QStringLiteral("東町%1丁目%2番").arg(i % 9 + 1).arg(i % 40 + 1));
    card.setText(t1, 11, i % 10 == 9 ? QString::fromUtf8("宅地見込地") : QString::fromUtf8("宅地"));
    card.setText(t1, 12, i % 3 == 0 ? QString::fromUtf8("建付地") : QString::fromUtf8("更地"));
    card.setText(t1, 14, QString::fromUtf8("宅地"));
    card.setText(t1, 19, QString::fromUtf8("住宅"));
    card.setText(t1, 21, QString::fromUtf8("契約日"));
    card.setText(t1, 22, QString::fromUtf8("無"));
    card.setText(t1, 32, QString::fromUtf8("法人"));
    card.setText(t1, 31, QString::fromUtf8("個人"));
    for (int era : {1, 20, 41}) {
        card.setText(t1, era, QString::fromUtf8("令和"));
        card.setCode(era, 1, 2018);
    }
    card.setNumber(n1, 1, 7);
    card.setNumber(n1, 24, 4 + i % 3); // registration-cause date
    card.setNumber(n1, 25, 1 + i % 12);
    card.setNumber(n1, 26, 1 + i % 28);
    card.setNumber(n1, 38, 4 + i % 3); // contract date
    card.setNumber(n1, 37, 1 + (i + 1) % 12);
    card.setNumber(n1, 39, 1 + (i + 5) % 28);
    const double area = 100 + i % 120 + (seed % 10) * 0.01;
    const double unit = 120000 + (i * 7919LL) % 150000 + seed;
    card.setNumber(n1, 8, area);
    card.setNumber(n1, 9, area + 1.5);
    card.setNumber(n1, 10, i % 4 == 0 ? 6.5 : 0);
    card.setNumber(n1, 11, area * unit);
    card.setNumber(n1, 12, unit);
    card.setNumber(n1, 14, i % 3 == 0 ? 8000000 + seed * 100 : 0);
    card.setNumber(n1, 16, i % 7 == 0 ? 300000 : 0);
    card.setNumber(n1, 21, i % 3 == 0 ? 98.5 : 0);
    card.setNumber(n1, 27, i % 5 == 0 ? 10 : 0);
    for (int d = 0; d <= 9; ++d)
        card.setNumber(QStringLiteral("ImN_T01_2"), d, 50 + 40 * d + i % 30);
    card.setText(QStringLiteral("ImT_T01_2"), 9, QStringLiteral("東駅"));
    const QString n3 = QStringLiteral("ImN_T01_3");
    card.setNumber(n3, 3, 10 + i % 5);
    card.setNumber(n3, 4, 12 + i % 7);
    card.setNumber(n3, 18, 60);
    card.setNumber(n3, 20, 200);
    card.setText(QStringLiteral("ImT_T01_3"), 14, QString::fromUtf8("1住居"));

    static const char *const groups[] = {"街路", "交通接近", "環境", "画地", "画地", "行政"};
    for (int page : {4, 5}) {
        const QString n = QStringLiteral("ImN_T01_%1").arg(page);
        const QString grid = QStringLiteral("vaSpread_T01_%1").arg(page);
        card.setNumber(n, 3, 0.1 + (i % 5) * 0.05);
        card.setNumber(n, 4, 101.5);
        if (page == 4)
            card.setNumber(n, 5, i % 3 == 0 ? 95 : 0);
        card.setText(QStringLiteral("ImT_T01_%1").arg(page), 5, QString::fromUtf8("令和"));
        card.setCode(5, page, 2018);
        card.setNumber(n, 14, 6);
        card.setNumber(n, 15, 1);
        card.setNumber(n, 16, 1);
        card.setNumber(n, 17, 100000 + (i % 50) * 1000);
        card.setNumber(n, 18, 1.1);
        card.setNumber(n, 19, 0.2);
        card.setNumber(n, 20, 101);
        for (int r = 1; r <= 4 + i % 3; ++r) {
            card.setCell(grid, 1, r, QString::fromUtf8(groups[(r + i) % 6]));
            card.setCell(grid, 2, r, QStringLiteral("1"));
            card.setCell(grid, 3, r, QStringLiteral("条件%1").arg(r));
            card.setCell(grid, 5, r, QString::number(((r * 3 + i) % 11) - 5));
        }
    }
}

inline const char *const kCaseTables[] = {"取引宅地１", "取引宅地補正", "取引宅地２", "取引宅地３"};
inline const char *const kSheetTables[] = {"文字テーブル", "数値テーブル", "SS文字テーブル", "SS数値テーブル"};
inline const QString kSheetItem = QStringLiteral("配分法計算表");

// The work folder: title page, the case database with `cases` cases and the allocation sheets beside it.
inline void makeCaseWorkFolder(const QString &root, int cases, int templates, QString &casePath, QString &sheetPath) {
    SetAppPath(root);
    folders().gszDataPath = root + QStringLiteral("/DATA");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    QDir().mkpath(WorkFolderPath());
    gtSettings().SalesRules(2, 1) = QString::fromUtf8("積");

    Database db;
    const QString title = WorkFolderPath() + QStringLiteral("SI_01.MDB");
    CreateDb_SI_01(1, title, db);
    if (!DB_Open(db, title))
        std::abort();
    db.Execute(QString::fromUtf8(
        "INSERT INTO 主テーブル (頁番号, 県コード№, 市区町村コード№, 市区町村コード, 価格時点, 価格年, "
        "価格月, 価格時点№) VALUES (1, 13, 123, '東町', '令和', 7, 1, 2018)"));
    DB_Close(db);

    CaseCardSession &s = transactionCardSession();
    casePath = s.OwnPath();
    sheetPath = AllocationDbPath();
    Create_TorihikiDB(QStringLiteral("SI_T01"), casePath, db);
    DB_Close(db);
    workFile().gvBatchMode = 0;
    for (int t = 0; t < std::min(templates, cases); ++t) {
        fillCard(s.card, t, 0);
        s.current = keyOf(t);
        if (s.Save(s.card) != CaseSaveResult::Saved)
            std::abort();
    }

    Database sheets;
    if (!DB_Open(db, casePath) || !DB_Open(sheets, sheetPath))
        std::abort();
    db.BeginTrans();
    sheets.BeginTrans();
    for (int i = templates; i < cases; ++i) {
        const CaseKey from = keyOf(i % templates), to = keyOf(i);
        for (const char *table : kCaseTables)
            copyCase(db, QString::fromUtf8(table), QString(), QString::fromUtf8("管理１"), QString::fromUtf8("管理２"),
                     from, to);
        for (const char *table : kSheetTables)
            copyCase(sheets, QString::fromUtf8(table), QString::fromUtf8("項目 = '配分法計算表' AND "),
                     QString::fromUtf8("番号1"), QString::fromUtf8("番号2"), from, to);
    }
    // Unit prices and areas of their own, so no two copies of a template compute alike.
    db.Execute(
        QString::fromUtf8("UPDATE 取引宅地２ SET 値 = 値 + 管理２ * 37 WHERE 頁番号 = 1 AND 値番号 IN (11, 12)"));
    db.Execute(
        QString::fromUtf8("UPDATE 取引宅地２ SET 値 = 値 + 管理２ * 0.25 WHERE 頁番号 = 1 AND 値番号 IN (8, 9)"));
    db.CommitTrans();
    sheets.CommitTrans();
    DB_Close(db);
    DB_Close(sheets);
}

} // namespace doza::bench
