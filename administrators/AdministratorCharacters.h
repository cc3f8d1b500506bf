#pragma once

#include "administrators/Administrator.h"
#include "i18n/GameText.h"

namespace kb {

// The ten characters. Each keeps its record's boost description in the current language (Rensu
// and Sorafu share Tomaki's text). Each boost first does the base phase (the onBoostSet notice),
// then its effect:
//   day reward multiplier + x: GameManager::SetReward, so at most once per day;
//   day timer + 5 s: GameManager::AddDayTimer, so at most once per run;
//   order time + t: OrderHandler::AddOrderTime, on every order;
//   order price + n: added to the order's price at ADMIN_END, after the outcome set it.

// Day reward multiplier + 0.05.
class TomakiScripts : public Administrator {
public:
    BonusTextField BonusText() const override { return &GameText::tomakiBonusText; }
    void UpdateAdministratorSO() override { Administrator::UpdateAdministratorSO(); }
    void BeginBoost() override;
};

// Day reward multiplier + 0.05.
class RensuScripts : public Administrator {
public:
    BonusTextField BonusText() const override { return &GameText::tomakiBonusText; }
    void UpdateAdministratorSO() override { Administrator::UpdateAdministratorSO(); }
    void BeginBoost() override;
};

// Order time + 1 s, then order price + 2.
class OburoScripts : public Administrator {
public:
    BonusTextField BonusText() const override { return &GameText::oburoBonusText; }
    void UpdateAdministratorSO() override { Administrator::UpdateAdministratorSO(); }
    void BeginBoost() override;
    void EndBoost() override;
};

// Order price + 3.
class VelimScripts : public Administrator {
public:
    BonusTextField BonusText() const override { return &GameText::velimBonusText; }
    void UpdateAdministratorSO() override { Administrator::UpdateAdministratorSO(); }
    void EndBoost() override;
};

// Day reward multiplier + 0.03.
class SorafuScripts : public Administrator {
public:
    BonusTextField BonusText() const override { return &GameText::tomakiBonusText; }
    void UpdateAdministratorSO() override { Administrator::UpdateAdministratorSO(); }
    void BeginBoost() override;
};

// Day timer + 5 s, once in the run.
class GideliScripts : public Administrator {
public:
    BonusTextField BonusText() const override { return &GameText::gideliBonusText; }
    void UpdateAdministratorSO() override { Administrator::UpdateAdministratorSO(); }
    void BeginBoost() override;
};

// Day reward multiplier + 0.01.
class AmiruScripts : public Administrator {
public:
    BonusTextField BonusText() const override { return &GameText::amiruBonusText; }
    void UpdateAdministratorSO() override { Administrator::UpdateAdministratorSO(); }
    void BeginBoost() override;
};

// Order time + 3 s.
class LumikaScripts : public Administrator {
public:
    BonusTextField BonusText() const override { return &GameText::lumikaBonusText; }
    void UpdateAdministratorSO() override { Administrator::UpdateAdministratorSO(); }
    void BeginBoost() override;
};

// Order time + 3 s, then order price + 3.
class MomoChiriScripts : public Administrator {
public:
    BonusTextField BonusText() const override { return &GameText::momochiBonusText; }
    void UpdateAdministratorSO() override { Administrator::UpdateAdministratorSO(); }
    void BeginBoost() override;
    void EndBoost() override;
};

// Order price + 4.
class EsukaScripts : public Administrator {
public:
    BonusTextField BonusText() const override { return &GameText::esukaBonusText; }
    void UpdateAdministratorSO() override { Administrator::UpdateAdministratorSO(); }
    void EndBoost() override;
};

}  // namespace kb
