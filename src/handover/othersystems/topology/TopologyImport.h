#pragma once
// The topology system's six-file text set taken into the open work file: its standard-lot file listed and each
// ticked lot's register, sub-record, memo prices, lot-tree entry and decision record written, then its sentences,
// income price and price-summary row, the whole lot as one save.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "lots/LotKey.h"

namespace doza {

class Database;

// One line of the standard-lot file, read by its headings.
class TopologyFileLine {
public:
    TopologyFileLine() = default;
    explicit TopologyFileLine(QStringList fields) : m_fields(std::move(fields)) {}
    // The field under the heading; empty for a text that is no heading and for ＩＤ番号, which is read only by
    // IdNumber.
    QString Text(const QString &heading) const;
    QString Trimmed(const QString &heading) const;
    double Number(const QString &heading) const;
    double IdNumber() const;
    const QStringList &Fields() const { return m_fields; }

private:
    QStringList m_fields;
};

// The lookups that turn a lot's condition codes into register texts.
struct TopologyLookups {
    // The slot title of the district that holds the factor; empty when none.
    std::function<QString(const QString &factor, const QString &district)> factorSlot;
    // The label of a code in the slot; empty when none.
    std::function<QString(const QString &district, const QString &slot, const QString &code)> gradeLabel;
};
// The lookups on the staging tables of a run.
TopologyLookups StagingLookups(Database &staging);

// The per-lot steps after the standard-lot record: sentences and income price. Each returns false after telling
// the user.
struct TopologyLotSteps {
    std::function<bool(const LotKey &, const QString &standardFile)> sentences;
    std::function<bool(const LotKey &, const QString &standardFile)> income;
};
TopologyLotSteps DefaultTopologyLotSteps();

// 用途地区 code to 予備文字, 用途区分№ and 用途区分; an unknown code gives the empty text, 14 and 他.
struct TopologyDistrictClass {
    QString name;
    double classNo = 14;
    QString shortName;
};
TopologyDistrictClass TopologyDistrict(int code);

// The missing files of the set beside the chosen standard-lot file, as their patterns in the order sought.
QStringList MissingTopologyFiles(const QString &standardFile);

// Writes the lot's register main and sub rows, memo prices, lot-tree entry (a new lot only) and decision row from
// its line into the running save (or one of its own). `title` is read from the title page by the caller.
struct TopologyTitle {
    double shikuNo = 0;
    QString shiku;
    double appraiserNo = 0;
    QString appraiser;
};
TopologyTitle ReadTopologyTitle();
void DATA_SI_02(const LotKey &key, const TopologyFileLine &line, const TopologyTitle &title,
                const TopologyLookups &lookups);

// One run over the ticked lots of a listed file.
class TopologyRun {
public:
    TopologyRun();
    ~TopologyRun(); // the staging database is removed
    TopologyRun(const TopologyRun &) = delete;
    TopologyRun &operator=(const TopologyRun &) = delete;

    // The checks and once-per-run steps before the lots: the heading line must have 219 fields, the missing
    // files of the set are asked about, then the comparison table and factor names are staged and the appraisers
    // reach the title page. `listedRows` bounds the lines read, as the listing found them. False to stop (the
    // user has been told or chose to stop).
    bool Begin(const QString &standardFile, int listedRows);

    enum class LotResult { Imported, NoMunicipality, NotInFile };
    // One lot as one save: its standard-lot record, sentences, income price and summary row; a failing step rolls
    // the whole lot back and is thrown (DbError or std::runtime_error) after the steps told the user what they
    // have to say. `found` runs when the lot's line is found.
    LotResult ImportLot(const LotKey &key, const std::function<void()> &found = {});

    // Replaced by tests and the bench; the default steps and the staging lookups otherwise.
    TopologyLotSteps steps;
    std::function<TopologyLookups(Database &staging)> lookupsFor;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace doza
