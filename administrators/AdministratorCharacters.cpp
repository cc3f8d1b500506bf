/*
 * Applies the characters' boosts through four small helpers. An override runs the base phase
 * first, so listeners of onBoostSet hear of the phase before the effect is applied. A helper does
 * nothing when the game manager or order handler it needs is absent.
 */
#include "administrators/AdministratorCharacters.h"

#include "orders/OrderHandler.h"

namespace kb {

namespace {

void RaiseDayReward(float amount) {
    if (auto* gm = GameManager::Instance) gm->SetReward(amount);
}

void ExtendDayOnce(float seconds) {
    if (auto* gm = GameManager::Instance) gm->AddDayTimer(seconds);
}

void AddOrderTime(OrderHandler* orders, float seconds) {
    if (orders) orders->AddOrderTime(seconds);
}

// Adds to the price as it stands at the call: a price of 10 and an amount of 2 give 12. A price
// set afterwards replaces the sum.
void AddOrderPrice(OrderHandler* orders, std::int32_t amount) {
    if (orders) orders->SetOrderPrice(orders->GetOrderPrice() + amount);
}

}  // namespace

void TomakiScripts::BeginBoost() {
    Administrator::BeginBoost();
    RaiseDayReward(0.05f);
}

void RensuScripts::BeginBoost() {
    Administrator::BeginBoost();
    RaiseDayReward(0.05f);
}

// This character acts in both phases: time at the beginning, price at the end.
void OburoScripts::BeginBoost() {
    Administrator::BeginBoost();
    AddOrderTime(Orders(), 1);
}

void OburoScripts::EndBoost() {
    Administrator::EndBoost();
    AddOrderPrice(Orders(), 2);
}

void VelimScripts::EndBoost() {
    Administrator::EndBoost();
    AddOrderPrice(Orders(), 3);
}

void SorafuScripts::BeginBoost() {
    Administrator::BeginBoost();
    RaiseDayReward(0.03f);
}

void GideliScripts::BeginBoost() {
    Administrator::BeginBoost();
    ExtendDayOnce(5);
}

void AmiruScripts::BeginBoost() {
    Administrator::BeginBoost();
    RaiseDayReward(0.01f);
}

void LumikaScripts::BeginBoost() {
    Administrator::BeginBoost();
    AddOrderTime(Orders(), 3);
}

void MomoChiriScripts::BeginBoost() {
    Administrator::BeginBoost();
    AddOrderTime(Orders(), 3);
}

void MomoChiriScripts::EndBoost() {
    Administrator::EndBoost();
    AddOrderPrice(Orders(), 3);
}

void EsukaScripts::EndBoost() {
    Administrator::EndBoost();
    AddOrderPrice(Orders(), 4);
}

}  // namespace kb
