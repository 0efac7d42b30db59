/*
 * Moves the lot key and the summary captions between a screen's control buffer and the structures
 * that calculations use, and holds the one context the screens share. KeyFromBoxes reads the boxes
 * without touching the stored key, TakeKeyFromBoxes also stores the result, and SetKeyBoxes writes
 * the boxes. Approach and correction screens share the panel helpers, so both keep these captions
 * under the same control names and indexes.
 */
#include "approach/ApproachScreen.h"

namespace doza {

namespace {

const QString kText = QStringLiteral("ImText1");
const QString kNumber = QStringLiteral("ImNumber1");

QString RightTrimmed(QString s) {
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

ApproachScreen::ApproachScreen(const QString &formName) : name(formName) {
    summary.SetMaxCols(9);
    summary.SetMaxRows(4);
    SetLotSummaryHeadings(summary);
}

LotKey ApproachScreen::KeyFromBoxes() const {
    LotKey key = screenKey;
    key.lotNo = RightTrimmed(text(0));
    key.lotNo1 = number(0);
    key.lotNo2 = number(1);
    return key;
}

// Only the boxes change here; screenKey keeps its old parts until TakeKeyFromBoxes is called.
void ApproachScreen::SetKeyBoxes(const LotKey &key) {
    setText(0, key.lotNo);
    setNumber(0, key.lotNo1);
    setNumber(1, key.lotNo2);
}

const LotKey &ApproachScreen::TakeKeyFromBoxes() {
    screenKey = KeyFromBoxes();
    return screenKey;
}

namespace {

LotSummaryPanel PanelOf(GridModel &summary, const CardBuffer &controls) {
    LotSummaryPanel panel;
    // The grid is shared by pointer while the captions are copies, so changed captions reach the
    // screen only through TakePanel.
    panel.grid = &summary;
    panel.useDistrict = controls.text(QStringLiteral("Label5"), 0);
    panel.useDistrictNo = controls.text(QStringLiteral("Label5"), 1);
    panel.location = controls.text(kText, 100);
    return panel;
}

void TakePanelInto(CardBuffer &controls, const LotSummaryPanel &panel) {
    controls.setText(QStringLiteral("Label5"), 0, panel.useDistrict);
    controls.setText(QStringLiteral("Label5"), 1, panel.useDistrictNo);
    controls.setText(kText, 100, panel.location);
}

} // namespace

QString ScreenUseDistrict(const ApproachScreen &screen) {
    if (screen.name == u"SI_ALL")
        return screen.controls.text(QStringLiteral("ImTxt02"), 4);
    if (screen.name == u"SI_14")
        return screen.controls.text(QStringLiteral("ImText1"), 1);
    return screen.controls.text(QStringLiteral("Label5"), 0);
}

LotSummaryPanel ApproachScreen::Panel() {
    return PanelOf(summary, controls);
}

void ApproachScreen::TakePanel(const LotSummaryPanel &panel) {
    TakePanelInto(controls, panel);
}

LotSummaryPanel CorrectionScreen::Panel() {
    return PanelOf(summary, controls);
}

void CorrectionScreen::TakePanel(const LotSummaryPanel &panel) {
    TakePanelInto(controls, panel);
}

ApproachContext &approachContext() {
    static ApproachContext c;
    return c;
}

void ResetApproachContext() {
    // The assignment destroys the old correction screen, so a reference taken earlier from
    // CurrentCorrection must not be used after it.
    approachContext() = ApproachContext();
}

} // namespace doza
