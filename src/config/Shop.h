#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/BigDecimal.h"

namespace harbour {

class GameController;

// One building's configuration record and its balance formulas. The tourist wharf's record
// reuses some fields with a wharf meaning through the Wharf* operations.
//
// Lookups that index an array past its end (a record built in code, or a caller asking beyond
// the limit it is told to respect) read the nearest entry instead, and an empty array gives a
// neutral value: 0, 1.0 for a multiplier, an empty text. A loaded configuration never needs this:
// the validator rejects the arrays that would.
struct Shop {
    std::string id;
    std::string requirement;
    double build_cost = 0;
    double base_cost = 0;
    float grow_cost = 0;
    float grow_production = 0;
    float start_speed = 0;
    double start_sell_price = 0;
    std::string id_zone;
    int32_t max_level = 0;
    int32_t max_queue = 0;
    std::string is_shop;
    std::string is_checkout;
    std::vector<int32_t> bonus_level;
    std::string bonus_type;
    std::vector<float> bonus_parameter;
    std::vector<std::string> employee_price;  // decimal texts
    std::string visual_level;
    std::string visual_prefab;
    std::string controller;
    std::vector<std::string> salary_price;  // decimal texts
    std::vector<float> salary_bonus;
    float bonus_stellar = 0;
    std::vector<std::string> Construction;
    std::vector<std::string> CurrentGoodName;
    std::vector<std::string> DESCRIPTION;
    std::vector<std::string> extension;
    std::vector<std::string> employ;
    std::vector<std::string> upgrade;
    bool initial = false;
    int32_t initial_leve = 0;
    int32_t salary_leve = 0;
    int32_t initialemployee_quantity = 0;

    bool isInitial() const { return initial; }
    int32_t initLevel() const { return initial_leve; }
    int32_t initSalaryLevel() const { return salary_leve; }
    int32_t initialemployeeCount() const { return initialemployee_quantity; }
    const std::string& shopName() const { return id; }
    const std::string& requirementShop() const { return requirement; }
    BigDecimal startSellPrice() const { return BigDecimal(start_sell_price); }
    BigDecimal buildCost() const { return BigDecimal(build_cost); }
    int32_t maxLevel() const { return max_level; }
    int32_t maxEmployeeCount() const { return static_cast<int32_t>(employee_price.size()); }
    int32_t maxSalaryLevel() const { return static_cast<int32_t>(salary_price.size()); }
    const std::string& uplevelDesctibe() const;
    const std::string& noUplevelDesctibe() const;
    const std::string& employDesctibe() const;
    const std::string& noEmployDesctibe() const;
    const std::string& addSalaryDesctibe() const;
    const std::string& noAddSalaryDesctibe() const;
    const std::string& canBuildDescribe() const;
    const std::string& noBuildDescribe() const;

    // Stage of a level: i where bonus_level[i] <= level < bonus_level[i + 1]; the last stage is
    // open-ended and also takes the levels below bonus_level[0]; 0 without stages.
    int32_t GetCurrentLevelStage(int32_t level) const;
    int32_t GetStagePointLevel(int32_t levelStage) const;
    float GetStageBonus(int32_t levelStage) const;
    const std::string& GetGoddName(int32_t levelStage) const;
    // Price of one sale: each level adds the step; the first level of a stage s multiplies the
    // later steps by s and the price by the stage's bonus. Exact.
    BigDecimal GetShopSellPrice(int32_t level) const;
    // base_cost * (1 + grow_cost)^level by repeated exact multiplication.
    BigDecimal GetNextUpLevelShopCost(int32_t level) const;
    // Sales per minute of one salesman, in single precision.
    float GetSalemanSpeed(int32_t salaryLevel) const;
    float GetSalemanAddSpeedScale(int32_t salaryLevel) const;
    int32_t GetMaxQueue() const { return max_queue; }
    BigDecimal GetNextSalemanSalary(int32_t salaryLevel) const;
    BigDecimal GetEmployeeSalemanCost(int32_t saleManCount) const;
    bool IsMaxLevelShop(int32_t level) const { return level >= max_level; }
    bool IsMaxEmployeeSaleman(int32_t salemanCount) const { return salemanCount >= maxEmployeeCount(); }
    bool IsMaxSalemanSalary(int32_t salaryLevel) const { return salaryLevel >= maxSalaryLevel() - 1; }

    // Berths open at a wharf level: 0 at level 0 or below, else 1 + salary_price[0] * (level - 1)
    // truncated. The game controller is not consulted.
    int32_t WharfGetBerthCount(int32_t level, const GameController* gameController = nullptr) const;
    BigDecimal WharfGetUpdateLevelCost(int32_t level) const;
    bool WharfIsMaxLevel(int32_t level) const { return level >= maxEmployeeCount(); }
    bool WharfAdvertisingIsMaxLevel(int32_t advertisinglevel) const { return advertisinglevel >= max_level; }
    BigDecimal WharfAdvertisingUpLevelCost(int32_t advertisinglevel) const {
        return GetNextUpLevelShopCost(advertisinglevel);
    }
    // Boats per minute at an advertising level, in single precision.
    float WharfGetShipStreamSpeed(int32_t advertisinglevel) const;
};

}  // namespace harbour
