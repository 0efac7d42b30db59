#pragma once
// What the point prints read and share: one point's row of 主テーブル with its item rows, the title record of
// the work file, the status line of a run and the opening of a print page.
#include <QString>
#include <QVariantMap>
#include <map>
#include <memory>

#include "cases/points/PointCard.h"

namespace doza {

class DataListState;
class ReportPage;
struct SitePrintProgress;

inline const QString kOfficialKind = QStringLiteral("公示地");
inline const QString kBenchmarkKind = QStringLiteral("基準地");

// A point as the prints read it: every field of its 主テーブル row and its サブテーブル１ rows by 行番号.
struct PointRecord {
    QVariantMap fields;
    std::map<int, QString> items;
    double number(const QString &field) const; // Nz_Num
    QString text(const QString &field) const;  // Nz_Str
    bool hasItem(int row) const { return items.count(row) != 0; }
};

// Reads the point of the key from the database; false when the file or the point is missing.
bool ReadPointRecord(const QString &dbPath, const PointKey &key, PointRecord &record);
// The title record (主テーブル row 1 of "SI_01.MDB" of the work folder); false when the file or row is missing.
bool ReadTitleRecord(PointRecord &record);
QString TitleDbPath();

// "ただ今、「番号 番号１－番号２」印刷中・・・".
QString PointPrintingStatus(const PointKey &key);
inline const QString kPrintFinished = QStringLiteral("印刷終了しました！");
// The end of a run: the finished status, the meter emptied and shown, and the job ended when one is open.
void FinishPointPrint(SitePrintProgress &progress, int mode);

// The point of a list row (column 5 番号№, 2 番号, 3 番号１, 4 番号２).
PointKey ListRowPoint(const DataListState &list, int row);

// Opens a page of the form in "Zav_U8" for the dialog (the paper of its print settings, the job begun by the
// first page) with the page font set; none when the form is missing.
std::unique_ptr<ReportPage> OpenPointPage(const QString &formFile, int mode, int offsetX, const QString &dialog,
                                          int offsetY = 0);

} // namespace doza
