#pragma once
// Readers of the case masters that are looked up by name or code all over the program: the era master
// "MST_001.MDB", the prefecture master "MST_002.MDB" and the municipality masters "MST_003_" + prefecture
// code ("00") + ".MDB", all in the case-master folder with the table マスタ. Each reader opens, reads and
// closes its master before it returns; texts and codes are bound as parameters, never written into SQL.
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace doza {

// The コード of the era whose 内容 equals `name` (the Gregorian year before its first year: 平成 1988,
// 令和 2018); 0 for the empty name, a missing master or no such era. A master that cannot be read is thrown as
// DbError (one the opener refused after its box), never read as code 0.
long Mst001_CodeByName(const QString &name);
// Mst001_CodeByName for an input that takes an era name (typed, picked or preset): a master that cannot be read
// is told with the standard error box and gives nullopt, for the caller to write no code of another era (and no
// preset name without its code).
std::optional<long> Mst001_CodeTold(const QString &name);

// The eras of the era master as (内容, コード), the rows with コード above 0 in ascending order of コード. Empty
// for a missing master; a failure on the way keeps what was read before it.
std::vector<std::pair<QString, long>> Mst001_EraList();

// The コード of the first row of マスタ in the master at `path` whose 内容 equals `text`; 0 for a missing
// file, no such row or any failure on the way. `fieldName` is not read.
double Mst_CodeByContent(const QString &path, const QString &text, const QString &fieldName = QString());

// The prefecture code of a prefecture name; 0 when the master lacks it or is missing.
double Mst002_Naiyou(const QString &prefectureName);

// The prefecture name of a code; the empty text when no row has it. A missing master is reported by the
// database opener's error box (and gives the empty text); other database failures are thrown as DbError.
QString Ken_NameByCode(double prefectureCode);

// The prefecture name (内容) of a code; the empty text for a missing master or no such prefecture, with no
// message. Database failures are thrown as DbError.
QString Mst002_Text(double prefectureCode);

// One field (empty = "印刷内容") of the municipality with that code in the prefecture's municipality master,
// as text; the empty text for a missing master or no such municipality. Database failures (a field the
// master lacks included) are thrown as DbError.
QString Mst003_Text(double prefectureCode, double municipalityCode, const QString &fieldName = QString());

// How one lookup in a code master ended: the text was read, the master or its row is missing (the empty
// text), or the master is there but could not be opened (the database opener has shown its box).
enum class MstRead { Found, Missing, Refused };

// Mst002_Text and Mst003_Text with the way the lookup ended; `text` is empty unless Found. Database failures
// are thrown as DbError.
MstRead Mst002_Read(double prefectureCode, QString &text);
MstRead Mst003_Read(double prefectureCode, double municipalityCode, QString &text,
                    const QString &fieldName = QString());

// The municipality's 印刷内容 of the prefecture's "MST_003_nn.MDB" in front of the text (the field is added
// to a master that lacks it). Disabled, a code 0, a missing master or no row of the city: the text.
QString CodePrintText(int enabled, double prefectureCode, double cityCode, const QString &text);

// The print names of municipalities (CodePrintText with no text) of one run: each asked once per object, so a
// master is opened once per name and not once per row that names it.
class CityPrintNames {
public:
    QString operator()(double prefecture, double city);

private:
    std::map<std::pair<double, double>, QString> m_names;
};

// The prefix of the point numbers of a municipality: 標準地番号 for the point kind "標準地", 基準地番号 for
// "基準地". The empty text for a code of 0, another kind, a missing master or no such municipality; no master
// is opened in those first cases. Database failures are thrown as DbError.
QString Mst003_PointNumber(double prefectureCode, double municipalityCode, const QString &pointKind);
// The same for a pick that writes it into a card: a master that cannot be read is shown in the standard error box
// and gives the empty text.
QString Mst003_PointNumberTold(double prefectureCode, double municipalityCode, const QString &pointKind);

// The prefecture master and a prefecture's municipality master in the case-master folder.
QString PrefectureMasterPath();
QString MunicipalityMasterPath(double prefectureCode);

} // namespace doza
