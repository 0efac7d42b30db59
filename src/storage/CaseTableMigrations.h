#pragma once
// In-place migrations of the case databases of a work folder: fields that later editions expect and stored
// values whose meaning changed. Each routine does nothing when its file is missing, opens it exclusively
// with DB_Open (returning quietly when that shows its error box), does all its work on the file in one
// transaction and closes it again. Failures roll the file back and go to the caller.
#include <QString>
#include <functional>

namespace doza {

// --- transaction and land-development cases ---

// Adds 郵便検索 and 郵便番号 (and for "T01" 特記事項, for "S02" 印刷所在 before them) to the header table of the
// kind ("T01", "T02", "S02", "Z01") when missing: the case cards run it before they load or save, so every field
// they write exists. Any other kind throws DbError 3265.
void AddPostcodeFields(const QString &path, const QString &kind);

// While one lives (a batch run over many cards), AddPostcodeFields remembers the files it found current and
// checks one again only when it is another file or its layout changed. The last scope to end forgets them.
class CaseLayoutCheckScope {
public:
    CaseLayoutCheckScope();
    ~CaseLayoutCheckScope();
    CaseLayoutCheckScope(const CaseLayoutCheckScope &) = delete;
    CaseLayoutCheckScope &operator=(const CaseLayoutCheckScope &) = delete;
};

// The transaction date becomes the contract date: for every case (empty key text and 0) or the one case,
// unless its 取引時点 is "登記原因日", 取引和暦 moves to 契約日和暦 and page 1 values move (取引宅地２
// 24→38, 25→37, 26→39; 取引宅地３ 20→41), the sources becoming 0.
void FixTradeDateEra_T01(const QString &path, const QString &kanri1, double kanri2);

// Once (guarded by `requiredStamp`): a contract era still coded 0 in 取引宅地３ (page 1, value 41) gets the
// era master's code of 契約日和暦.
void FixContractEraCode_T01(const QString &folder, const QString &fileName, const QString &requiredStamp);

// Grade words 良/否 of 系統連続性, 日照通風等 and 地質地盤地勢等 become 優/劣.
void FixGradeTexts_T01(const QString &path);

// 所在地番 keeps its town part; what follows it goes to 地番.
void SplitLotNumber_T01(const QString &path);

// "SI_T01.MDB" or "SI_Z01.MDB": a city or simple gas supply becomes "有", and its page-2 value 2 becomes 1.
// With `useStamp` it runs once (stamp "20190716"); without, every time, leaving the stamp alone.
void FixGasField(const QString &folder, const QString &fileName, bool useStamp);

// The route-price era fields' year offsets (none 0, 令和 2018, 平成 1988) into their existing value rows.
// With `useStamp` it runs once (stamp "20191125").
void FixEraFields_T01(const QString &folder, const QString &fileName, bool useStamp);

// --- income cases ---

// The 28 later header fields of 間接法１, each when missing, appended in their order.
void AddTokyoFields_S02(const QString &path);
// rivuvi特例容積率 of 直接法１ when missing.
void AddTokyoFarField_S01(const QString &path);
// The use and basis fields of 直接法１, and the renumbering of page 3 of 直接法２ that goes with them.
void UpgradeDirectTables_S01(const QString &path);

// Lookups the transaction-case fixes need from the masters and the address helpers.
struct CaseMigrationLookups {
    std::function<long(const QString &eraName)> eraCodeByName; // code of an era name in the era master, 0 if none
    std::function<QString(const QString &location)> townPart;  // the town part of a location
};
// Tests may stand in their own; an empty set puts back the era master and the address helper.
void SetCaseMigrationLookups(CaseMigrationLookups lookups);

} // namespace doza
