#pragma once
// The values of the transaction-case attribute record (layout 0 of the public-evaluation record) of one case:
// every column the creation fills, taken from the case's header, correction and value rows and turned into codes
// through the unified and public-evaluation code lists.
#include <QString>

#include <memory>

namespace doza {

class CaseRowTable;
class ClsPubCode2013;
class ClsPubFmt2027;
class ClsUniCode2011;
struct CaseKey;
struct CaseRow;
struct CaseValueRows;

struct PubCodeLists {
    const ClsUniCode2011 &uni;
    const ClsPubCode2013 &pub;
};

// The rows one case is filled from.
struct AttributeCaseRows {
    const CaseKey &key;
    const CaseRow &header;     // 取引宅地１
    const CaseRow *correction; // 取引宅地補正; null when the case has none (its fields read as Null)
    const CaseValueRows &values; // 取引宅地２
    const CaseValueRows &codes;  // 取引宅地３
};

class AttributeRecordFiller {
public:
    // The record is built for layout 0; the tables give the columns of the header and correction fields.
    // bothForLeasehold: the wizard's option to write the vacant-land correction of 底地 and 借地権 also when it
    // leaves the price unchanged.
    AttributeRecordFiller(ClsPubFmt2027 &record, const PubCodeLists &codes, const CaseRowTable &header,
                          const CaseRowTable &correction, bool bothForLeasehold);
    ~AttributeRecordFiller();
    AttributeRecordFiller(const AttributeRecordFiller &) = delete;
    AttributeRecordFiller &operator=(const AttributeRecordFiller &) = delete;

    // Sets every column the creation fills; the others keep what they held.
    void Fill(const AttributeCaseRows &rows);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace doza
