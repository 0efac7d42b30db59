#pragma once
// The case tab and the drawing tab of the work-file merge screen: the listing of the source's cases of one kind
// and the copy of the marked cases (with their corrections), official and benchmark points, or case drawings
// (with their picture files) into the target work folder. Each copy commits all its databases as one unit.
#include <QString>

namespace doza {

class SI_Import;

// Installs the four hooks of the two tabs into mergeSeams().
void InstallCaseMerges();

// The case tab: 呼出 and 結合開始.
void JIREI_LOAD(SI_Import &screen);
void JIREI_Import(SI_Import &screen);
// The drawing tab: 呼出 and 結合開始.
void Jirei_Zumen_Load(SI_Import &screen);
void Jirei_Zumen_Import(SI_Import &screen);

} // namespace doza
