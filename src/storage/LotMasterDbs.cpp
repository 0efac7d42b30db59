#include "storage/LotMasterDbs.h"

#include "storage/MasterDbs.h"

namespace doza {

namespace {

const char *const kChoiceMasterLayout = R"(
table 主テーブル
行番号 | Double    | 0 |
項目   | Text(255) |   | allowed
項目２ | Text(100) |   | allowed
index IDX1 | primary | 行番号
index IDX2 | plain   | 項目
)";

// %1 is the length of 項目１ by kind, %2 the fields only some kinds have.
const char *const kCodeMasterLayout = R"(
table 主テーブル
行番号 | Double | 0 |
コード | Double | 0 |
項目１ | Text(%1) | | allowed
%2
index IDX1 | primary | 行番号
index IDX2 | plain   | コード
index IDX3 | plain   | 項目１
)";

// Municipalities: print text, official and benchmark point prefixes. The fifth field has always been
// made with a half-width digit.
const char *const kMunicipalityFields = R"(
項目２ | Text(255) | | allowed
項目３ | Text(255) | | allowed
項目４ | Text(255) | | allowed
項目5  | Text(255) | | allowed
)";

// Appraisers: telephone, address, prefecture and subcommittee codes, kana, fax, home address.
const char *const kAppraiserFields = R"(
項目２ | Text(255) | | allowed
項目３ | Text(255) | | allowed
項目４ | Double    | |
項目５ | Double    | |
項目６ | Text(255) | | allowed
項目７ | Text(255) | | allowed
項目８ | Text(255) | | allowed
)";

} // namespace

void CreateTable_LotMaster(int width, const QString &path, Database &db) {
    Q_UNUSED(width);
    CreateMasterFileFromSchema(path, db, QString::fromUtf8(kChoiceMasterLayout));
}

void CreateDb_LotCode(int kind, const QString &path, Database &db) {
    int nameLength = 255;
    QString extra;
    switch (kind) {
    case 1:
        nameLength = 4;
        break;
    case 2:
        nameLength = 8;
        break;
    case 3:
        extra = QString::fromUtf8(kMunicipalityFields);
        break;
    case 4:
        extra = QString::fromUtf8(kAppraiserFields);
        break;
    case 5:
        break;
    default:
        throw DbError::make(dberr::ItemNotFound, QString::number(kind));
    }
    CreateMasterFileFromSchema(path, db, QString::fromUtf8(kCodeMasterLayout).arg(nameLength).arg(extra));
}

} // namespace doza
