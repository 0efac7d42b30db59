#pragma once
// The cover page 様式1: its own options (page-number layout, 正本/副本 stamp, title, Yokohama 2024 captions),
// and the installer of the cover's blocks and of the lot and decision blocks that the other pages share.
#include "reports/pages/PageFrame.h"

namespace doza {

// The cover's options of the calling dialog, drawn before the issuer header.
void H24_CoverOptions(PageContext &ctx);

// Installs "CoverOptions", "IssuerHeader", "Conditions", "LotBlock" and "DecisionBlock".
void InstallCoverBlocks();

} // namespace doza
