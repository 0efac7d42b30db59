#include "exchange/PubFmt2027.h"

namespace doza {

struct ClsPubFmt2027::Impl {
    std::vector<PubFmtColumn> columns;
    int startColNo = 0;
};

bool PubFmtColumn::isText() const {
    return fieldType == QLatin1String("String") || fieldType == QLatin1String("Memo");
}

ClsPubFmt2027::ClsPubFmt2027() : d(std::make_unique<Impl>()) {}
ClsPubFmt2027::~ClsPubFmt2027() {
    FileCloseText();
}

int ClsPubFmt2027::DataCnt() const {
    return int(d->columns.size());
}
QString ClsPubFmt2027::FormatVer() const {
    return QString();
}
QVariant ClsPubFmt2027::COLDATA(const QString &) const {
    return QString();
}
void ClsPubFmt2027::SetCOLDATA(const QString &, const QVariant &) {}
int ClsPubFmt2027::TextFileNo() const {
    return 0;
}
const std::vector<PubFmtColumn> &ClsPubFmt2027::Columns() const {
    return d->columns;
}
bool ClsPubFmt2027::InitClass(int, int) {
    return false;
}
bool ClsPubFmt2027::FileReadOpenText(const QString &) {
    return false;
}
bool ClsPubFmt2027::FileWriteOpenText(const QString &, bool) {
    return false;
}
void ClsPubFmt2027::FileCloseText() {}
int ClsPubFmt2027::FileReadExJIREI() {
    return -1;
}
bool ClsPubFmt2027::FileEOFText() const {
    return true;
}
int ClsPubFmt2027::FileWrite_JireiH23(bool) {
    return -1;
}

} // namespace doza
