#pragma once
// Named column layouts of the three CSV screens and the options they remember outside them. A template
// named N is the section [N] of "N.ini" in the folder of its kind, one key per row of the mapping grid.
#include <QMetaObject>
#include <QString>

class QComboBox;
class QPushButton;
class QWidget;

namespace doza {

class GridModel;

enum class CsvTemplateKind { Export, Import, ImportIncome };

// The template folder of the kind under the root folder, without a trailing separator.
QString CsvTemplateFolder(CsvTemplateKind kind);

// The controls of one screen that the template operations work on; the screen owns them.
struct CsvTemplateControls {
    CsvTemplateKind kind = CsvTemplateKind::Export;
    QWidget *owner = nullptr;          // owner of the message boxes and dialogs
    QComboBox *list = nullptr;         // Cbo(0)
    QPushButton *deleteButton = nullptr; // Cmd(1)
    GridModel *mapping = nullptr;      // export Spd(1), imports Spd(0); column 3 holds the assignment
    GridModel *names = nullptr;        // export: the item grid Spd(0); imports: the source-column grid Spd(1)
};

// The four template operations of one screen. Selecting an entry of the list (by the user or in code)
// loads that template.
class CsvTemplates {
public:
    explicit CsvTemplates(const CsvTemplateControls &controls);
    ~CsvTemplates();
    CsvTemplates(const CsvTemplates &) = delete;
    CsvTemplates &operator=(const CsvTemplates &) = delete;

    void ListTemplates(const QString &name);
    void LoadTemplate();
    // mode 1 deletes the named template, mode 2 saves the mapping grid under it. ask false leaves out the
    // save question (the income-card screen asks before it calls).
    void SaveTemplate(int mode, bool ask = true);
    // 3 writes the named template to a folder of the user's choice, 8 takes a file into the template folder.
    void CopyTemplateFile(int buttonIndex);
    // The template buttons of a screen: 1 削除, 2 保存, 3 設定出力, 8 設定取込. False for any other index.
    bool Command(int buttonIndex);
    // The closing question of the income-card screen: false keeps the screen open.
    bool ConfirmClose();

    const CsvTemplateControls &controls() const { return m_c; }

private:
    QString templateFile(const QString &name) const;
    QString rowValue(int row) const;

    CsvTemplateControls m_c;
    QMetaObject::Connection m_pick; // the list's user pick, released with the object
};

// The prefecture and municipality of the title record (頁番号 1 of the work folder's SI_01.MDB) the three
// screens start from; false when the file, the record or either code is missing (or cannot be read).
struct CsvTitleCodes {
    double prefCode = 0;
    QString prefName;
    double cityCode = 0;
    QString cityName;
};
bool ReadCsvTitleCodes(CsvTitleCodes &codes);

// Remembered options, section = the form name. The work folder's "Vovov.ini" holds TitleFlg and
// HyokainFlg; the per-user settings hold CsvOutPath (export) and CsvPath (imports).
QString CsvWorkFolderIni();
// Missing or blank gives true; otherwise the whole number the text reads as is non-zero.
bool ReadCsvTitleFlg(const QString &form);
void WriteCsvTitleFlg(const QString &form, bool ticked);
// The chosen option 0 to 2; missing or blank gives 0; a number outside 0 to 2 gives current.
int ReadCsvHyokainFlg(const QString &form, int current);
void WriteCsvHyokainFlg(const QString &form, int option);
QString ReadCsvPathSetting(const QString &form, const QString &key);
void SaveCsvPathSetting(const QString &form, const QString &key, const QString &value);

} // namespace doza
