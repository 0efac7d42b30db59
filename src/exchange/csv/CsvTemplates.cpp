/*
 * Gives the CSV screens their template and settings calls with fixed answers. Reads return an
 * empty text, true or the value passed in; the write and template calls store nothing, and closing
 * is always agreed to.
 */
#include "exchange/csv/CsvTemplates.h"

namespace doza {

QString CsvTemplateFolder(CsvTemplateKind) { return {}; }

CsvTemplates::CsvTemplates(const CsvTemplateControls &controls) : m_c(controls) {}
void CsvTemplates::ListTemplates(const QString &) {}
void CsvTemplates::LoadTemplate() {}
void CsvTemplates::SaveTemplate(int, bool) {}
void CsvTemplates::CopyTemplateFile(int) {}
bool CsvTemplates::ConfirmClose() { return true; }
QString CsvTemplates::templateFile(const QString &) const { return {}; }
QString CsvTemplates::rowValue(int) const { return {}; }

QString CsvWorkFolderIni() { return {}; }
bool ReadCsvTitleFlg(const QString &) { return true; }
void WriteCsvTitleFlg(const QString &, bool) {}
// Returns the caller's own value, so a screen passing 0 gets option 0.
int ReadCsvHyokainFlg(const QString &, int current) { return current; }
void WriteCsvHyokainFlg(const QString &, int) {}
QString ReadCsvPathSetting(const QString &, const QString &) { return {}; }
void SaveCsvPathSetting(const QString &, const QString &, const QString &) {}

} // namespace doza
