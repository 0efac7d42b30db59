#pragma once
// Changing the municipality number and name of all data of a work folder at once (a merger of municipalities):
// the municipality's files are copied to the new number's names, every per-lot database and the drawing database
// take the new number and name, and the old register and its "_M", "_S" and "_K" files go to the trash. The copies
// wait in a run folder and are rewritten with the other files in one unit; only after the unit committed do they
// take their names and the old files leave, so a failure or a kill leaves the folder all old or, once settled,
// all new.
#include <QString>
#include <functional>

namespace doza {

class Database;

struct CityChange {
    double oldNo = 0; // 市区町村№ (an empty input reads 0)
    QString oldName;  // 市区町村
    double newNo = 0;
    QString newName;
};

// True when all four inputs are filled; else warns about the first one missing.
bool Check_CityInput(const CityChange &change);

// The form's meter: (value, maximum); (0, 0) resets it and empties the status text.
using CityProgress = std::function<void(int value, int maximum)>;

// The conversion of the button "③変換開始": checks, asks, converts and tells the user. A new number equal to the
// old one, or one whose files already exist in the folder, is refused with nothing changed. True when converted.
bool DATA_CNV2(const QString &workFolder, const CityChange &change, const CityProgress &progress = {});

// Sets the drawing rows (T_HYOTAKU) of the old number and name to the new ones; failures are passed over with the
// database as it was.
void Cnv_GenkyoCity(Database &db, const CityChange &change);

// Finishes a conversion that was interrupted after its unit committed (the copies take their names, the old files
// go to the trash) or discards one interrupted before (the folder stays old). Nothing when no run was under way.
// DATA_CNV2 calls it first; a work folder's opening may call it too.
void SettleCityChange(const QString &workFolder);

// The folder under the work folder where a run keeps its copies.
inline constexpr char16_t kCityChangeRunFolder[] = u"CityChangeRun";

// Tests: called once the copies are staged, once the unit has committed, and after each copy took its name.
enum class CityChangeStage { Staged, Committed, Moved };
void SetCityChangeObserver(std::function<void(CityChangeStage)> observer);

} // namespace doza
