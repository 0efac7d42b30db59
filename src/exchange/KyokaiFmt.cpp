// Placeholder until the layouts land: no layout is known yet.
#include "exchange/KyokaiFmt.h"

namespace doza {

struct ClsKyokaiFmt::Impl {
    std::vector<ColumnDef> cols;
    int startColNo = 0;
    QString fileName;
};

ClsKyokaiFmt::ClsKyokaiFmt() : d(std::make_unique<Impl>()) {}
ClsKyokaiFmt::~ClsKyokaiFmt() = default;
bool ClsKyokaiFmt::InitClass(const QString &, int) { return false; }
int ClsKyokaiFmt::DataCnt() const { return int(d->cols.size()); }
int ClsKyokaiFmt::StartColNo() const { return d->startColNo; }
void ClsKyokaiFmt::SetStartColNo(int n) { d->startColNo = n; }
QString ClsKyokaiFmt::TextFileName() const { return d->fileName; }
QVariant ClsKyokaiFmt::COLDATA(const QVariant &) const { return QString(); }
void ClsKyokaiFmt::SetCOLDATA(const QVariant &, const QVariant &) {}
const ColumnDef *ClsKyokaiFmt::Column(const QVariant &) const { return nullptr; }
const std::vector<ColumnDef> &ClsKyokaiFmt::Columns() const { return d->cols; }
bool ClsKyokaiFmt::ClearData() { return true; }
bool ClsKyokaiFmt::FileWriteOpenText(const QString &, bool) { return false; }
bool ClsKyokaiFmt::FileWriteRsName() { return true; }
void ClsKyokaiFmt::FileWrite() {}
bool ClsKyokaiFmt::FileCloseText() { return true; }
QString ClsKyokaiFmt::RecordLine() const { return {}; }
QString ClsKyokaiFmt::GetFileName(const QString &p) { return p.mid(p.lastIndexOf('\\') + 1); }
QString ClsKyokaiFmt::GetDirName(const QString &p) { return p.lastIndexOf('\\') < 0 ? QString() : p.left(p.lastIndexOf('\\')); }
QString ClsKyokaiFmt::GetExistSimbolNameFromFileName(const QString &n) { return n.left(n.lastIndexOf('.')); }

} // namespace doza
