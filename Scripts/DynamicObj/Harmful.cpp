/*
 * Adds up a hazard's damage: with `maxHealth` 250, `damage` 0.25 and `plusDamage` 10, `TakeDamage`
 * gets 62 + 10 = 72.
 */
#include "Scripts/DynamicObj/Harmful.h"

#include "Scripts/Car/CarController.h"

void Harmful::HurtCar() const {
    CarController& car = *CarController::instance;
    car.TakeDamage(float(plusDamage) + std::trunc(car.maxHealth * damage));
}
