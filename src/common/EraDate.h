#pragma once
// Gregorian dates ("yyyymmdd") and Japanese era dates (era name or mark + year within the era).
// Nothing here shows anything to the user: unknown eras, texts of the wrong length and dates before the
// first era give empty results.
#include <QString>
#include <QtGlobal>
#include <vector>

namespace doza {

struct EraEntry {
    qint32 startDate = 0; // first day of the era as the number yyyymmdd
    QString name;         // "令和"
    QString mark;         // "R"
};

// One date in both notations, converted through an era table that starts with the five modern eras.
class ClsDate {
public:
    ClsDate();
    ~ClsDate();

    // Empties the era table; conversions then find no era until eras are added with SetEraStartDate.
    void Clear();
    // Start date of the named era; 0 when the name is not in the table.
    qint32 EraStartDate(const QString &era) const;
    // Sets the start date of the named era, adding it with an empty mark when it is new.
    void SetEraStartDate(const QString &era, qint32 startDate);

    qint32 TBLCnt() const;
    // Era name of entry n (1 = oldest); "" outside 1..TBLCnt.
    QString EraTBL(qint32 n) const;
    // Era name of entry n counted from the newest (1 = newest); "" outside 1..TBLCnt.
    QString EraTBLDec(qint32 n) const;
    // Era mark of entry n (1 = oldest); "" outside 1..TBLCnt.
    QString EraMarkTBL(qint32 n) const;

    QString Era() const { return m_era; }
    void SetEra(const QString &era) { m_era = era; }
    QString EraMark() const { return m_eraMark; }
    void SetEraMark(const QString &mark) { m_eraMark = mark; }
    // Era date without the era: "yymmdd".
    QString WarekiDate() const { return m_warekiDate; }
    void SetWarekiDate(const QString &date) { m_warekiDate = date; }
    // Gregorian date "yyyymmdd" (or a shorter year / year-month text).
    QString SeirekiDate() const { return m_seirekiDate; }
    void SetSeirekiDate(const QString &date) { m_seirekiDate = date; }

    // Parts of the two date texts. A write on a text of the wrong length replaces the whole text by
    // that part padded with zeros ("2019" → "20190000").
    qint32 SeirekiYYYY() const;
    void SetSeirekiYYYY(qint32 year);
    qint32 SeirekiMM() const;
    void SetSeirekiMM(qint32 month);
    qint32 SeirekiDD() const;
    void SetSeirekiDD(qint32 day);
    qint32 WarekiYY() const;
    void SetWarekiYY(qint32 year);
    qint32 WarekiMM() const;
    void SetWarekiMM(qint32 month);
    qint32 WarekiDD() const;
    void SetWarekiDD(qint32 day);

    // Converts a Gregorian date and returns e.g. "令和01年05月01日" (full-width digits when wide).
    QString GetWarekiEx(const QString &seireki, bool wide);
    // Mark + dotted era date: ("令和", "010501", true, "YYMMDD") → "R1.5.1".
    QString ChangeEasyWareki(const QString &era, const QString &warekiDate, bool zeroSuppress,
                             const QString &layout) const;
    // Mark of the first era with that name; "" when none.
    QString GetEraMark(const QString &era) const;
    // True when the text contains the name or the mark of any era of the table.
    bool IsWareki(const QString &text) const;
    bool IsSeireki(const QString &text) const;

    // SeirekiDate → Era, EraMark, WarekiDate.
    void GetWareki();
    // Era (a name, not a mark) + WarekiDate → SeirekiDate.
    void GetSeireki();

private:
    void sortTable();

    std::vector<EraEntry> m_table;
    QString m_era;
    QString m_eraMark;
    QString m_seirekiDate;
    QString m_warekiDate;
};

// Lays out a "yymmdd" or "yyyymmdd" text as "yy年mm月dd日" or "yy.mm.dd" by layout name ("YYYYMMDD",
// "YYMMDD", "YYMM"); "" for any other length or layout.
QString FormatDateParts(const QString &date, bool wide, bool zeroSuppress, bool dotted, const QString &layout);

// Formats a Gregorian or era date text by a pattern of the tokens ggg g eee ee e yyyy mm m dd d
// (case-insensitive); other characters are copied.
QString Format_Wareki(const QString &date, const QString &pattern);
// "R1/5/1", "令和1年5月1日" → "20190501"; "" when no era begins the text.
QString WarekiTextToSeireki(const QString &text);
// kind 1: year and month, valid when any day of the month lies in the era (the day is not read); kind 2:
// the year only, valid when any day of it lies in the era (month and day are not read); other: full date.
bool IsValidWarekiDate(const QString &era, qint32 year, qint32 month, qint32 day, qint32 kind);
// "元" for year 1, else the year by the number format (plain digits when the format is "").
QString EraYearText(qint32 year, const QString &format);
// Mark of the named era; "" when it is not a known era.
QString EraMarkText(const QString &era);
// What GetSeireki gives for the era and "yymmdd" on a fresh ClsDate (the modern eras), without making one: for
// lists that convert a date per row. Empty for an era not among them.
QString BuiltInSeireki(const QString &era, const QString &warekiDate);
// Code of a built-in era as the masters keep it (the Gregorian year before its first year); 0 for another name.
int BuiltInEraCode(const QString &era);

} // namespace doza
