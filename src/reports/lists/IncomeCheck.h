#pragma once
// The income check: the stored values of direct-method income cases tested against the ranges of the current
// use; every value outside its range is one finding. Nothing is changed in the cases or lots.
#include <QMetaType>
#include <QString>
#include <functional>
#include <vector>

namespace doza {

class GridModel;
class IncomeCheckSettings;

// One ticked row of the income list: the lot and the direct-method case it adopts.
struct IncomeCheckLot {
    QString lotNo;  // 標準地番号
    QString kubun;  // 区分
    QString number; // 番号
    QString kanri1;
    double kanri2 = 0;
};

// What the caller of the settings dialog hands it: nothing to check (the menu), the ticked rows of the income
// list, or the case shown on the case card.
struct IncomeCheckSource {
    enum Kind { Menu, IncomeList, CaseCard };
    Kind kind = Menu;
    std::vector<IncomeCheckLot> lots;
    QString kanri1;
    double kanri2 = 0;
};

// The ticked rows of the income list's grid: 1 印, 3 標準地番号, 4 区分, 5 番号, 31 管理１, 32 管理２.
IncomeCheckSource IncomeListCheckSource(const GridModel &list);

// 管理１ + "－" + 管理２ as a whole number (nothing for 0).
QString IncomeCaseLabel(const QString &kanri1, double kanri2);
// The structure columns of a case's 構造2: "ＬＳ" LS, "Ｓ" S, "ＲＣ" RC, "ＳＲＣ" SRC, anything else W.
QString StructureKey(const QString &kozo2);
// The value against section "設定値" of the file: the municipal rent rows first for 支払賃料 with both codes,
// else stem + "開始" / "終了"; a lone lower bound must be met exactly, a missing bound is open.
bool IsInCheckRange(const QString &file, const QString &stem, double value, double pref, double city);

// What a run shows: findings, progress, and the use list when a lot of the other use comes up.
struct IncomeCheckHost {
    std::function<void()> clearFindings;
    std::function<void(const QString &)> finding;
    std::function<void(const QString &)> progressText;
    std::function<void(int value, int maximum)> meter;
    // Selects the use as the use list does; false when the save of the current use was refused. Without it
    // the settings change use themselves.
    std::function<bool(const QString &)> selectUse;
    // Lets pending events run between lots.
    std::function<void()> processEvents;
};

// One case against the settings' current use; sets `abort` when the settings file or the case database is
// missing.
void CheckDirectCase(const IncomeCheckSettings &settings, const QString &kanri1, double kanri2,
                     const IncomeCheckHost &host, bool &abort);

// A run for the caller: the ticked lots of the income list or the shown case; nothing for the menu. Saves the
// current use's ranges first; a refused save stops the run before the findings are emptied.
void RunIncomeCheck(IncomeCheckSettings &settings, const IncomeCheckSource &source, const IncomeCheckHost &host);

} // namespace doza

Q_DECLARE_METATYPE(doza::IncomeCheckSource)
