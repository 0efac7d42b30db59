#pragma once
// Small services around the register record: one value of a lot's register row for the calculations, checks
// and report pages, the renumbering of 整理番号, the register screen's factor captions by use district, and
// (Opt13Stations.h) the nearest stations taken from the Tokyo item record.
#include <QString>
#include <functional>

#include "lots/LotKey.h"
#include "lots/Opt13Stations.h"
#include "lots/RegisterItems.h"

namespace doza {

class Recordset;

// The lookups read the register without creating it: a missing file, row or empty key gives 0 or the empty
// text. They run inside the caller's LotTransaction when there is one (the register may be open in a save);
// database failures are thrown.

// Runs `read` on the lot's row of 主テーブル in the register at `path` (the caller's spelling of the register's
// path), then commits; false, `read` not run, when the key is empty or there is no file or row.
bool ReadRegisterRow(const QString &path, const LotKey &key, const std::function<void(Recordset &)> &read);

// kind 0 地積, 1 標準規模, 2 対象規模; any other kind 0.
double GetLotScale(const LotKey &key, qint16 kind);
// The lot area the calculations use: 対象規模 under H21rur様式 or when the total is taken on 対象規模, else
// 地積. Key parts 1 and 2 are first replaced by the work file's municipality (handed back in `key`).
double GetLotAreaForCalc(LotKey &key);
// 予備文字 of the lot.
QString GetLotYobiMoji(const LotKey &key);

// Numbers 整理番号 of every row of the register of the municipality in ImNumber1(0) from 1 in key order, in
// one transaction, and says how far it went. The register screen's own 整理番号 input is not refreshed.
void RenumberSeiriBangou(const RegisterRecord &inputs);

// Under H21宮崎県様式 only: sets the captions of the register screen's transport and environment labels
// (Label1(i), through `setLabel`) for the 用途区分 text.
void SetDistrictFactorCaptions(const QString &youtoKubun, const std::function<void(int, const QString &)> &setLabel);

} // namespace doza
