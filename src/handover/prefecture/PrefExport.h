#pragma once
// The three writers of the prefectural output screen. The screen hands each the ticked rows of its list and
// the folder as typed; each writer asks its own questions and tells its own failures.
#include <QString>
#include <vector>

#include "lots/LotKey.h"

class QWidget;

namespace doza {

struct PrefExportRequest {
    QString workFolder;       // the open work file's folder
    QString outFolder;        // the output folder as typed (an existing folder)
    int municipalityNo = 0;   // 市区町村コード№ of the title page, as the list loaded it
    QString municipalityCode; // 市区町村コード of the title page, as the list loaded it
    std::vector<LotKey> lots; // the ticked rows in grid order (shikuNo/shiku the municipality's)
    QWidget *owner = nullptr; // the screen, for the folder browser after a run
};

// 鑑定評価価格一覧表.xls; mode 0.
void ExportPriceList(const PrefExportRequest &request);
// 標準宅地の時点修正率一覧表.xls; mode 1 (the lots are rows of the rate list).
void ExportTimeRateList(const PrefExportRequest &request);
// 標準宅地.txt in the prefectural form; mode 2.
void ExportTakuchiText(const PrefExportRequest &request);

} // namespace doza
