#include "storage/MasterDbs.h"

#include "storage/CreateDatabase.h"

#include "common/DbOpener.h"
#include "storage/SchemaText.h"

namespace doza {

namespace {

// %1 is the text type of 内容 the caller asks for.
const char *const kMasterCodeText = R"(
table マスタ
行番号 | Double | 0 |
コード | Double | 0 |
内容   | %1     |   | allowed
index IDX1 | primary | 行番号
)";

const char *const kMasterAppraisers = R"(
table マスタ
コード         | Double    | |
評価員         | Text(255) | | allowed
TEL            | Text(255) | | allowed
住所           | Text(255) | | allowed
都道府県コード | Double    | |
分科会コード   | Double    | |
鑑定士名カナ   | Text(255) | | allowed
FAX            | Text(255) | | allowed
自宅住所       | Text(255) | | allowed
index IDX1 | primary | コード
)";

const char *const kMasterNumberedTexts = R"(
table マスタ
行番号 | Double | 0 |
内容   | %1     |   | allowed
index IDX1 | primary | 行番号
)";

const char *const kMasterTextList = R"(
table マスタ
内容 | %1 | | allowed
index IDX1 | primary | 内容
)";

const char *const kMasterPointCodes = R"(
table マスタ
行番号         | Double   | 0 |
コード         | Double   | 0 |
内容           | %1       |   | allowed
印刷内容       | Text(30) |   | allowed
標準地番号     | Text(20) |   | allowed
基準地番号     | Text(20) |   | allowed
出力標準地番号 | Text(20) |   | allowed
index IDX1 | primary | 行番号
)";

const char *const kMasterTextPairs = R"(
table マスタ
内容   | %1        | | allowed
内容２ | Text(100) | | allowed
index IDX1 | primary | 内容
)";

const char *const kUnifiedCodeLayout = R"(
table コード表
行番号   | Double   | 0 |
コード   | Double   | 0 |
内容     | Text(40) |   | allowed
評価書   | Text(20) |   | allowed
官報公示 | Text(20) |   | allowed
index IDX1 | primary | 行番号
)";

} // namespace

QString TextType(int len) {
    return len > 0 ? QStringLiteral("Text(%1)").arg(len) : QStringLiteral("Text");
}

void CreateMasterFileFromSchema(const QString &path, Database &db, const QString &schemaText) {
    // Masters are closed without the password step.
    NewDatabase request{schemaText};
    request.applyPasswordPolicy = false;
    CreateDatabaseFromSchema(path, db, request);
}

void Create_MasterDB(int kind, int len, const QString &path, Database &db) {
    const char *layout = nullptr;
    switch (kind) {
    case 1:
        layout = kMasterCodeText;
        break;
    case 2:
        layout = kMasterAppraisers;
        break;
    case 3:
        layout = kMasterNumberedTexts;
        break;
    case 4:
        layout = kMasterTextList;
        break;
    case 5:
        layout = kMasterPointCodes;
        break;
    case 6:
        layout = kMasterTextPairs;
        break;
    default:
        DB_Close(db);
        return;
    }
    QString text = QString::fromUtf8(layout);
    if (kind != 2)
        text = text.arg(TextType(len));
    CreateMasterFileFromSchema(path, db, text);
}

void Create_CodeDB(int kind, int unused, const QString &path, Database &db) {
    Q_UNUSED(unused);
    if (kind != 1) {
        DB_Close(db);
        return;
    }
    CreateMasterFileFromSchema(path, db, QString::fromUtf8(kUnifiedCodeLayout));
}

} // namespace doza
