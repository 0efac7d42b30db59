#pragma once
// The frame hooks every case kind's master overrides, declared once for all of them; each kind defines
// them in its own files. A kind with a hook of its own (takeArguments, eventFilter) declares it beside.
#include "cases/ui/CaseMasterFrame.h"

#define DOZA_CASE_MASTER_KIND_HOOKS                                                                                    \
    void buildCard() override;                                                                                         \
    void toolCommand(const QString &id) override;                                                                      \
    void caseShown() override;                                                                                         \
    void reDisplay() override;                                                                                         \
    CardAddress enterTarget(const CardAddress &a) override;                                                            \
    void valueChanged(const CardAddress &a) override;                                                                  \
    void inputFocused(const CardAddress &a) override;                                                                  \
    void inputLeft(const CardAddress &a) override;                                                                     \
    void reopenRequested(const CardAddress &a) override;                                                               \
    void listEntered(const QString &line) override;                                                                    \
    void returnAfterClose() override;                                                                                  \
    void createDatabase(const QString &path) override;
