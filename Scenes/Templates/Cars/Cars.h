#pragma once

#include "Scenes/Templates/Cars/CarStats.h"
#include "Scenes/Widgets/Managers.h"

void BuildPlayerCar(Ref<Node> car, int carID, const Managers& managers);
/// A rival or a boss. `wheelLevel` counts from 0, and only picks the look of its tyres.
void BuildRival(Ref<Node> car, const RivalStats& stats, int wheelLevel);
