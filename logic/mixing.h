#pragma once

#include "logic/window_model.h"

// Method 1: how much strong alcohol a wanted volume of 75-degree alcohol takes.
// Reads 编辑框_体积2 and 编辑框_浓度1, writes the sentence into 标签_计算结果.
void computeStrongAlcoholNeeded(WindowModel& model);

// Method 2: how much 75-degree alcohol a volume of strong alcohol gives, and the water to add.
// Reads 编辑框_体积1 and 编辑框_浓度1, writes the sentence into 标签_计算结果.
void computeWaterNeeded(WindowModel& model);
