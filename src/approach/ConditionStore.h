#pragma once
// Typed correction conditions kept per case and lot in "SI_HOSEI.MDB", used when the settings say the area
// differences are entered by hand.
namespace doza {

struct ApproachScreen;
struct CorrectionScreen;

void Save_SI_HOSEI(const ApproachScreen &screen, const CorrectionScreen &hosei);
void Load_SI_HOSEI(const ApproachScreen &screen, CorrectionScreen &hosei);

} // namespace doza
